/*
 * Pins down, byte for byte, what a printer makes of a format and its arguments: the quoting rule,
 * the three verbs and the split into writes. Cases that need only the text call printed(), which
 * sends one message through a fresh printer and returns what the output took. Cases about write
 * boundaries or refusals hold the recording output themselves and look at its pieces and attempts.
 * A mismatched format goes through vprint, because print would reject it at build time.
 */
#include "platform/print.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "recording_output.hpp"

namespace {

using namespace std::string_view_literals;
using platform::text;

// Args comes from the arguments alone: type_identity_t keeps the format out of deduction, so it is
// checked against the types really passed.
template <class... Args>
std::string printed(platform::format_string<std::type_identity_t<Args>...> format, const Args&... args)
{
    recording_output out;
    platform::printer printer(out);
    printer.print(format, args...);
    EXPECT_FALSE(printer.failed());
    return out.all();
}

struct quoting_case {
    std::string_view value;
    std::string_view quoted;
};

TEST(Quote, EscapesQuotesBackslashesAndWhatCannotBePrinted)
{
    // The sv suffix takes the length from the literal, so the NUL case is one byte long rather
    // than empty. Raw literals show the escapes exactly as they must come out.
    const quoting_case cases[] = {
        {""sv, R"("")"sv},
        {"Makefile"sv, R"("Makefile")"sv},
        {R"(say "hi")"sv, R"("say \"hi\"")"sv},
        {R"(C:\dir\)"sv, R"("C:\\dir\\")"sv},
        {"\a\b\f\n\r\t\v"sv, R"("\a\b\f\n\r\t\v")"sv},
        {"\0"sv, R"("\x00")"sv},
        {"\x01\x1b\x1f\x7f"sv, R"("\x01\x1b\x1f\x7f")"sv},
        {" ~"sv, R"(" ~")"sv},
        // Well-formed UTF-8 stands as it is, but C1 controls are escaped.
        {"Поиск значения"sv, R"("Поиск значения")"sv},
        {"€ 😀 \u00a0"sv, "\"€ 😀 \u00a0\""sv},
        {"\u0085\u009f"sv, R"("\u0085\u009f")"sv},
        // Bytes that start no well-formed sequence are escaped one by one.
        {"\x80"sv, R"("\x80")"sv},
        {"\xff\xfe"sv, R"("\xff\xfe")"sv},
        {"\xc0\xaf"sv, R"("\xc0\xaf")"sv},             // overlong '/'
        {"\xed\xa0\x80"sv, R"("\xed\xa0\x80")"sv},     // a surrogate
        {"\xf4\x90\x80\x80"sv, R"("\xf4\x90\x80\x80")"sv}, // past U+10FFFF
        {"ab\xe2\x82"sv, R"("ab\xe2\x82")"sv},         // cut off at the end
        {"\xe2\x82z"sv, R"("\xe2\x82z")"sv},           // cut off by a letter
        {"a\xffб"sv, R"("a\xffб")"sv},
    };
    for (const quoting_case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.value)));
        EXPECT_EQ(printed("%q", c.value), c.quoted);
    }
}

TEST(Quote, WritesAListInBracketsWithOneBlankBetweenElements)
{
    const text one[] = {"a"};
    const text several[] = {"a", "", "b\"c", "д"};
    const text files[] = {"Test.conf", "util.go", "Makefile", "misc.go", "main.go"};

    EXPECT_EQ(printed("%q", platform::texts()), "[]");
    // An array of texts converts to texts but not to text, so kind_of picks the list form.
    EXPECT_EQ(printed("%q", one), R"(["a"])");
    EXPECT_EQ(printed("%q", several), R"(["a" "" "b\"c" "д"])");

    const std::string list = printed("%q", files);
    EXPECT_EQ(list, R"(["Test.conf" "util.go" "Makefile" "misc.go" "main.go"])");
    // The names take 38 bytes, their quotes 10, the blanks 4 and the brackets 2.
    EXPECT_EQ(list.size(), 54U);
}

TEST(Print, WritesTextsUnchangedWithS)
{
    const std::string owned = "из std::string";
    EXPECT_EQ(printed("%s", "a\"b\\c\n\xff"sv), "a\"b\\c\n\xff");
    EXPECT_EQ(printed("[%s]", ""sv), "[]");
    EXPECT_EQ(printed("%s", "литерал"), "литерал");
    EXPECT_EQ(printed("%s", owned), owned);
    // Without sv the literal would be measured up to its first NUL and print only "a".
    EXPECT_EQ(printed("%s", "a\0b"sv), "a\0b"sv);
}

TEST(Print, WritesIntegersInDecimalWithD)
{
    EXPECT_EQ(printed("%d", 0), "0");
    EXPECT_EQ(printed("[%d]", std::ptrdiff_t{3}), "[3]");
    EXPECT_EQ(printed("%d", -7), "-7");
    // int8_t is signed char, which is_character leaves out, so it prints as a number.
    EXPECT_EQ(printed("%d", std::int8_t{-128}), "-128");
    EXPECT_EQ(printed("%d", std::numeric_limits<std::int32_t>::max()), "2147483647");
    EXPECT_EQ(printed("%d", std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
    // The longest value: 19 digits and a sign fill all 20 bytes of put_decimal's buffer, digits10
    // being 18 for 64 bits.
    EXPECT_EQ(printed("%d", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(Print, WritesEveryOtherCharacterOfTheFormatUnchanged)
{
    EXPECT_EQ(printed(""), "");
    EXPECT_EQ(printed("в срезе files на позиции []\n"), "в срезе files на позиции []\n");
    EXPECT_EQ(printed("%s%s", "a"sv, "b"sv), "ab");
    EXPECT_EQ(printed("Поиск значения \"%s\" в срезе %q\n", "x"sv, "y"sv),
              "Поиск значения \"x\" в срезе \"y\"\n");
}

TEST(Print, UncheckedFormatKeepsVerbsWithoutAFittingArgument)
{
    recording_output out;
    platform::printer printer(out);
    const text list[] = {"b"};
    const platform::arg args[] = {platform::arg(text("a")), platform::arg(std::intmax_t{5}),
                                  platform::arg(std::intmax_t{6}), platform::arg(platform::texts(list))};

    // A refused argument is still used up: the second %s consumes 6, which lets %q reach the list.
    // The lone '%' fails the size check before any argument is looked at.
    printer.vprint("%s|%d|%s|%q|%x|%", args);

    // Each verb takes the next argument: %s cannot take 6, and nothing is
    // left for %x.
    EXPECT_EQ(out.all(), R"(a|5|%s|["b"]|%x|%)");
}

TEST(Print, HandsEachMessageToTheOutputInOneWrite)
{
    recording_output out;
    platform::printer printer(out);
    const text files[] = {"Test.conf", "util.go", "Makefile", "misc.go", "main.go"};

    printer.print("Поиск значения \"%s\" в срезе %q\n", text("Makefile"), files);
    printer.print("Результат поиска: \"%s\" в срезе files на позиции [%d]\n", text("Makefile"), 3);

    ASSERT_EQ(out.writes.size(), 2U);
    // Sizes are in bytes, with two for each Cyrillic letter: 28 up to the first quote, 10 for the
    // quoted name, 15 up to the list, 54 for the list and a newline.
    EXPECT_EQ(out.writes[0].size(), 108U);
    EXPECT_EQ(out.writes[1].size(), 88U);
    EXPECT_FALSE(printer.failed());
}

TEST(Print, WritesAMessageAsLongAsItsBufferInOneWrite)
{
    constexpr std::size_t size = platform::message_buffer_size;
    const std::string fits(size, 'a');
    // A full buffer is spilled only when another byte arrives. So 4096 bytes wait for the final
    // flush and make one write, while byte 4097 forces a spill and is then flushed alone.
    const std::string longer(size + 1, 'a');
    struct scenario {
        const std::string& message;
        std::size_t writes;
    };
    for (const scenario& s : {scenario{fits, 1}, scenario{longer, 2}}) {
        SCOPED_TRACE(s.message.size());
        recording_output out;
        platform::printer printer(out);
        printer.print("%s", s.message);
        EXPECT_EQ(out.writes.size(), s.writes);
        EXPECT_EQ(out.all(), s.message);
    }
}

TEST(Print, CutsAMessageLongerThanItsBufferBetweenCharacters)
{
    // "x€€" quoted is 11 bytes, so the buffer fills at every offset in
    // turn and some cuts would fall inside a three-byte character.
    const std::vector<text> names(2000, "x€€");
    std::string expected = "[";
    for (std::size_t i = 0; i < names.size(); ++i)
        expected += i == 0 ? "\"x€€\"" : " \"x€€\"";
    expected += "]\n";

    recording_output out;
    platform::printer printer(out);
    printer.print("%q\n", platform::texts(names));

    // The 20002 bytes go out as 4096, 4096, 4094, 4096 and 3620. The third buffer fills two bytes
    // into a euro sign, and those two move to the front of the next piece.
    EXPECT_GT(out.writes.size(), 2U);
    EXPECT_EQ(out.all(), expected);
    for (const std::string& piece : out.writes) {
        EXPECT_LE(piece.size(), platform::message_buffer_size);
        // No piece starts with a continuation byte, so none ended in the
        // middle of a character.
        EXPECT_NE(static_cast<unsigned char>(piece.front()) & 0xC0U, 0x80U);
    }
}

TEST(Print, StopsWritingAtTheFirstFailedWrite)
{
    // refuse_from counts writes from 0, and the largest size_t means that none is refused. With
    // the first write refused, attempts stays at 1 because the printer remembers the failure
    // across print calls.
    struct scenario {
        const char* name;
        std::size_t refuse_from;
        std::size_t attempts;
        std::string_view taken;
    };
    const scenario scenarios[] = {
        {"all taken", std::numeric_limits<std::size_t>::max(), 2, "one\ntwo\n"},
        {"first refused", 0, 1, ""},
        {"second refused", 1, 2, "one\n"},
    };
    for (const scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        recording_output out;
        out.refuse_from = s.refuse_from;
        platform::printer printer(out);

        printer.print("%s\n", text("one"));
        printer.print("%s\n", text("two"));

        EXPECT_EQ(out.attempts, s.attempts);
        EXPECT_EQ(out.all(), s.taken);
        EXPECT_EQ(printer.failed(), s.refuse_from != std::numeric_limits<std::size_t>::max());
    }
}

TEST(Print, WritesNothingOfALongMessageAfterAFailedPiece)
{
    // Quoted, the list and newline take 18002 bytes, enough for five pieces. The second is
    // refused, so the other three must not even be attempted, though formatting runs to the end.
    const std::vector<text> names(3000, "abc");
    recording_output out;
    out.refuse_from = 1;
    platform::printer printer(out);

    printer.print("%q\n", platform::texts(names));

    EXPECT_EQ(out.attempts, 2U);
    EXPECT_EQ(out.writes.size(), 1U);
    EXPECT_TRUE(printer.failed());
}

} // namespace
