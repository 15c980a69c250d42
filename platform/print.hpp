// Formatted printing: each message is formatted whole into a fixed buffer
// and handed to an output in one write; one longer than the buffer goes in
// buffer-sized pieces.
#ifndef NAME_SEARCH_PLATFORM_PRINT_HPP
#define NAME_SEARCH_PLATFORM_PRINT_HPP

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace platform {

using text = std::string_view;       // UTF-8 bytes and their length
using texts = std::span<const text>; // an ordered list of texts

// A message up to this many bytes goes to its output in one write.
inline constexpr std::size_t message_buffer_size = 4096;

// Where formatted bytes go.
class output {
public:
    // True only when every byte was taken.
    virtual bool write(std::string_view bytes) = 0;

protected:
    ~output() = default;
};

// One argument as the verbs see it: %s takes a text, %d an integer,
// %q a text or a list of texts.
struct arg {
    enum class kind : unsigned char { text, texts, integer };

    constexpr explicit arg(text value) noexcept : type(kind::text), one(value) {}
    constexpr explicit arg(texts value) noexcept : type(kind::texts), many(value) {}
    constexpr explicit arg(std::intmax_t value) noexcept : type(kind::integer), number(value) {}

    kind type;
    union {
        text one;
        texts many;
        std::intmax_t number;
    };
};

namespace detail {

template <class T>
inline constexpr bool is_character = std::is_same_v<T, char> || std::is_same_v<T, wchar_t> ||
                                     std::is_same_v<T, char8_t> || std::is_same_v<T, char16_t> ||
                                     std::is_same_v<T, char32_t>;

template <class T>
consteval arg::kind kind_of()
{
    // A character is no number to print, and a null pointer no text.
    if constexpr (std::signed_integral<T> && !is_character<T>)
        return arg::kind::integer;
    else if constexpr (std::is_convertible_v<const T&, text> && !std::is_null_pointer_v<T>)
        return arg::kind::text;
    else {
        static_assert(std::is_convertible_v<const T&, texts> && !is_character<T>,
                      "print takes texts, lists of texts and signed integers");
        return arg::kind::texts;
    }
}

template <class T>
constexpr arg make_arg(const T& value) noexcept
{
    if constexpr (kind_of<T>() == arg::kind::integer)
        return arg(static_cast<std::intmax_t>(value));
    else if constexpr (kind_of<T>() == arg::kind::text)
        return arg(text(value));
    else
        return arg(texts(value));
}

// Not constexpr: reaching it while checking a format stops the build there.
void format_error(const char* why);

} // namespace detail

// A format checked against its arguments when the program is built.
template <class... Args>
class format_string {
public:
    template <class S>
        requires std::is_convertible_v<const S&, std::string_view>
    consteval format_string(const S& format) : text_(format)
    {
        using detail::format_error;
        constexpr std::array<arg::kind, sizeof...(Args)> kinds{detail::kind_of<std::remove_cvref_t<Args>>()...};
        std::size_t next = 0;
        for (std::size_t at = 0; at < text_.size(); ++at) {
            if (text_[at] != '%')
                continue;
            if (++at == text_.size())
                format_error("a format must not end in a lone '%'");
            const char verb = text_[at];
            if (verb != 's' && verb != 'd' && verb != 'q')
                format_error("the verbs are %s, %d and %q");
            if (next == kinds.size())
                format_error("more verbs than arguments");
            const arg::kind given = kinds[next++];
            if (verb == 's' && given != arg::kind::text)
                format_error("%s takes a text");
            if (verb == 'd' && given != arg::kind::integer)
                format_error("%d takes a signed integer");
            if (verb == 'q' && given == arg::kind::integer)
                format_error("%q takes a text or a list of texts");
        }
        if (next != kinds.size())
            format_error("more arguments than verbs");
    }

    constexpr std::string_view get() const noexcept { return text_; }

private:
    std::string_view text_;
};

// Prints messages to one output. The first failed write is remembered and
// ends all writing, so what reached the output is always a prefix of what
// was meant to.
class printer {
public:
    explicit printer(output& out) noexcept : out_(out) {}

    template <class... Args>
    void print(format_string<std::type_identity_t<Args>...> format, const Args&... args)
    {
        const std::array<arg, sizeof...(Args)> list{detail::make_arg(args)...};
        vprint(format.get(), list);
    }

    // Unchecked: each verb takes the next argument, and one that gets none
    // or one it cannot take is printed as it stands, as is a lone '%'.
    void vprint(std::string_view format, std::span<const arg> args);

    bool failed() const noexcept { return failed_; }

private:
    output& out_;
    bool failed_ = false;
};

} // namespace platform

#endif
