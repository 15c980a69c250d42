/*
 * Runs search with a printer over a recording output and checks both the returned position and the
 * exact text written. Two tables, one of names that are found and one of names that are not, go
 * through one shared checker. The last test has the output refuse its first write. Each case
 * builds its own output and printer, so no text or failure carries over to the next.
 */
#include "search.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "recording_output.hpp"

namespace {

using platform::text;

struct walk_case {
    const char* name;
    std::vector<text> files;
    text target;
    // Counted from one, so 0 is free to mean that no name matched.
    std::ptrdiff_t position;
    // Compared with all writes joined, so how the text is split into writes does not matter.
    std::string output;
};

void expect_search(const walk_case& c)
{
    // Names the case in failure messages, which would otherwise point only at this shared helper.
    SCOPED_TRACE(c.name);
    recording_output out;
    platform::printer printer(out);
    EXPECT_EQ(search(printer, c.files, c.target), c.position);
    EXPECT_EQ(out.all(), c.output);
    EXPECT_FALSE(printer.failed());
}

TEST(Search, AnnouncesThenReportsTheFirstEqualNameCountedFromOne)
{
    const walk_case cases[] = {
        {"the program's own list",
         {"Test.conf", "util.go", "Makefile", "misc.go", "main.go"},
         "Makefile",
         3,
         "Поиск значения \"Makefile\" в срезе [\"Test.conf\" \"util.go\" \"Makefile\" \"misc.go\" \"main.go\"]\n"
         "Результат поиска: \"Makefile\" в срезе files на позиции [3]\n"},
        {"first of several equal names",
         {"a", "x", "x"},
         "x",
         2,
         "Поиск значения \"x\" в срезе [\"a\" \"x\" \"x\"]\n"
         "Результат поиска: \"x\" в срезе files на позиции [2]\n"},
        {"first element",
         {"Makefile"},
         "Makefile",
         1,
         "Поиск значения \"Makefile\" в срезе [\"Makefile\"]\n"
         "Результат поиска: \"Makefile\" в срезе files на позиции [1]\n"},
        {"empty name",
         {"a", ""},
         "",
         2,
         "Поиск значения \"\" в срезе [\"a\" \"\"]\n"
         "Результат поиска: \"\" в срезе files на позиции [2]\n"},
        {"Cyrillic name",
         {"файл", "сборка"},
         "сборка",
         2,
         "Поиск значения \"сборка\" в срезе [\"файл\" \"сборка\"]\n"
         "Результат поиска: \"сборка\" в срезе files на позиции [2]\n"},
    };
    for (const walk_case& c : cases)
        expect_search(c);
}

TEST(Search, AnnouncesAloneWhenNoNameIsExactlyEqual)
{
    // "Makefilf" differs in its last byte and "Nakefile" in its first, so a comparison that
    // skipped either end would return 1 or 2 instead of 0.
    const walk_case cases[] = {
        {"letter case", {"makefile", "MAKEFILE"}, "Makefile", 0,
         "Поиск значения \"Makefile\" в срезе [\"makefile\" \"MAKEFILE\"]\n"},
        {"one byte", {"Makefilf", "Nakefile"}, "Makefile", 0,
         "Поиск значения \"Makefile\" в срезе [\"Makefilf\" \"Nakefile\"]\n"},
        {"a blank at either end", {" Makefile", "Makefile "}, "Makefile", 0,
         "Поиск значения \"Makefile\" в срезе [\" Makefile\" \"Makefile \"]\n"},
        {"prefix and extension", {"Make", "Makefile.am"}, "Makefile", 0,
         "Поиск значения \"Makefile\" в срезе [\"Make\" \"Makefile.am\"]\n"},
        {"empty list", {}, "Makefile", 0, "Поиск значения \"Makefile\" в срезе []\n"},
    };
    for (const walk_case& c : cases)
        expect_search(c);
}

TEST(Search, WalksOnWhenTheOutputFails)
{
    const text files[] = {"Test.conf", "util.go", "Makefile"};
    recording_output out;
    // The first write raises attempts to 1, which exceeds 0, so even that one is refused.
    out.refuse_from = 0;
    platform::printer printer(out);

    // The walk found the name although the failure of the first line
    // ended the writing.
    EXPECT_EQ(search(printer, files, "Makefile"), 3);
    // A found name otherwise brings a second line; a count of 1 shows no write was tried after the
    // refusal.
    EXPECT_EQ(out.attempts, 1U);
    EXPECT_TRUE(printer.failed());
}

} // namespace
