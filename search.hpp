// The name search: announce the search, then report the first name in the
// list that equals the sought one.
#ifndef NAME_SEARCH_SEARCH_HPP
#define NAME_SEARCH_SEARCH_HPP

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "platform/print.hpp"

inline void search(platform::printer& out, platform::texts files, platform::text target)
{
    out.print("Поиск значения \"%s\" в срезе %q\n", target, files);

    const std::ptrdiff_t count = std::ssize(files);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const platform::text file = files[static_cast<std::size_t>(i)];
        // Lengths first; the bytes only when those match, exactly, so that
        // letter case counts.
        if (file.size() == target.size() && std::equal(file.begin(), file.end(), target.begin())) {
            out.print("Результат поиска: \"%s\" в срезе files на позиции [%d]\n", file, i + 1);
            return;
        }
    }
}

#endif
