// The name search: announce the search, then report the first name in the
// list that equals the sought one.
#ifndef NAME_SEARCH_SEARCH_HPP
#define NAME_SEARCH_SEARCH_HPP

#include <cstddef>
#include <iterator>

#include "platform/print.hpp"

// Returns the position found, counted from 1, or 0 when no name is equal.
inline std::ptrdiff_t search(platform::printer& out, platform::texts files, platform::text target)
{
    out.print("Поиск значения \"%s\" в срезе %q\n", target, files);

    const std::ptrdiff_t count = std::ssize(files);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const platform::text file = files[static_cast<std::size_t>(i)];
        // Equal texts: the lengths first, then every byte, so that letter
        // case counts and nothing is trimmed.
        if (file == target) {
            out.print("Результат поиска: \"%s\" в срезе files на позиции [%d]\n", file, i + 1);
            return i + 1;
        }
    }
    return 0;
}

#endif
