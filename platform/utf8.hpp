// UTF-8 rules shared by quoting and by the writes that must not split a
// character.
#ifndef NAME_SEARCH_PLATFORM_UTF8_HPP
#define NAME_SEARCH_PLATFORM_UTF8_HPP

#include <cstddef>
#include <string_view>

namespace platform::utf8 {

// Length of the well-formed sequence that starts `bytes`, or 0 when it does
// not start with one: no overlong forms, surrogates or values past U+10FFFF.
constexpr std::size_t sequence_length(std::string_view bytes) noexcept
{
    const auto at = [bytes](std::size_t i) -> unsigned {
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0U;
    };
    const unsigned lead = at(0);
    std::size_t length = 0;
    unsigned low = 0x80; // the range of the second byte
    unsigned high = 0xBF;
    if (lead < 0x80)
        return bytes.empty() ? 0 : 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    if (at(1) < low || at(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((at(i) & 0xC0U) != 0x80U)
            return 0;
    return length;
}

// The length of `bytes` less a character cut off at its end, so that no
// write splits one: a console would show both halves as garbage.
constexpr std::size_t complete_prefix(std::string_view bytes) noexcept
{
    // A character is at most four bytes: its lead byte is among the last four.
    for (std::size_t back = 1; back <= 4 && back <= bytes.size(); ++back) {
        const std::size_t at = bytes.size() - back;
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if ((byte & 0xC0U) == 0x80U)
            continue; // a continuation byte: the lead is further back
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back && at != 0 ? at : bytes.size();
    }
    return bytes.size();
}

} // namespace platform::utf8

#endif
