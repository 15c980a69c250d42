// name-search: looks up one file name in a fixed list and says where it stands.
#include <cstdlib>

#include "platform/standard_output.hpp"
#include "search.hpp"

int main()
{
    const platform::text files[] = {"Test.conf", "util.go", "Makefile", "misc.go", "main.go"};
    const platform::text target = "Makefile";

    platform::printer out(platform::standard_output());
    search(out, files, target);
    // A lost line is a failure, even though the search itself went on.
    return out.failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
