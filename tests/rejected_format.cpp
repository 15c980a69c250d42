// Each case must fail to compile: the format does not fit its arguments.
#include <cstddef>

#include "platform/print.hpp"

// Compiles at most one bad print call, picked by defining its REJECTED_ macro, so each mismatch is
// proved by a build of its own. With no macro defined only the void casts remain, which mark every
// parameter as used.
void rejected(platform::printer& out, platform::text name, platform::texts names, std::ptrdiff_t number)
{
#if defined(REJECTED_text_for_d)
    out.print("%d", name);
#elif defined(REJECTED_integer_for_s)
    out.print("%s", number);
#elif defined(REJECTED_integer_for_q)
    out.print("%q", number);
#elif defined(REJECTED_list_for_s)
    out.print("%s", names);
#elif defined(REJECTED_unknown_verb)
    out.print("%x", name);
#elif defined(REJECTED_lone_percent)
    out.print("100%");
#elif defined(REJECTED_too_few_arguments)
    out.print("%s %d", name);
#elif defined(REJECTED_too_many_arguments)
    out.print("%s", name, number);
#endif
    (void)out, (void)name, (void)names, (void)number;
}
