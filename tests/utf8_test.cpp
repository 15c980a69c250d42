#include "platform/utf8.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;

struct length_case {
    std::string_view bytes;
    std::size_t length;
};

TEST(Utf8, MeasuresOnlyWellFormedSequences)
{
    const length_case cases[] = {
        {""sv, 0},
        {"a"sv, 1},
        {"\0"sv, 1},
        {"\x7f"sv, 1},
        {"\xc2\x80"sv, 2},          // lowest two-byte value
        {"\xd0\x9f" "abc"sv, 2},    // only the first character counts
        {"\xdf\xbf"sv, 2},
        {"\xe0\xa0\x80"sv, 3},      // lowest three-byte value
        {"\xed\x9f\xbf"sv, 3},      // just below the surrogates
        {"\xee\x80\x80"sv, 3},      // just above them
        {"\xef\xbf\xbf"sv, 3},
        {"\xf0\x90\x80\x80"sv, 4},  // lowest four-byte value
        {"\xf4\x8f\xbf\xbf"sv, 4},  // U+10FFFF
        {"\x80"sv, 0},              // a continuation byte alone
        {"\xc0\x80"sv, 0},          // overlong
        {"\xc1\xbf"sv, 0},          // overlong
        {"\xe0\x9f\xbf"sv, 0},      // overlong
        {"\xf0\x8f\xbf\xbf"sv, 0},  // overlong
        {"\xed\xa0\x80"sv, 0},      // a surrogate
        {"\xf4\x90\x80\x80"sv, 0},  // past U+10FFFF
        {"\xf5\x80\x80\x80"sv, 0},
        {"\xff"sv, 0},
        {"\xc2"sv, 0},              // cut off
        {"\xe2\x82"sv, 0},          // cut off
        {"\xe2\x82z"sv, 0},         // broken by a letter
        {"\xf0\x9f\x98"sv, 0},      // cut off
    };
    for (const length_case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        EXPECT_EQ(platform::utf8::sequence_length(c.bytes), c.length);
    }
}

TEST(Utf8, CompletePrefixDropsOnlyACharacterCutOffAtTheEnd)
{
    const length_case cases[] = {
        {""sv, 0},
        {"abc"sv, 3},
        {"a€"sv, 4},
        {"a\xe2\x82"sv, 1},
        {"a\xe2"sv, 1},
        {"a\xf0\x9f\x98"sv, 1},
        {"a\xf0\x9f\x98\x80"sv, 5},
        {"\xd0\x9f\xd0"sv, 2},
        {"a\x80\x80\x80\x80"sv, 5}, // no lead byte near the end: nothing to keep back
        {"\xe2\x82"sv, 2},          // nothing else to send: keep nothing back
    };
    for (const length_case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        EXPECT_EQ(platform::utf8::complete_prefix(c.bytes), c.length);
    }
}

} // namespace
