#include "print.hpp"

#include <charconv>
#include <cstring>
#include <limits>

#include "utf8.hpp"

namespace platform {
namespace {

// Collects one message. It goes to the output in one write when it fits;
// a longer one goes in buffer-sized pieces cut between characters.
class message {
public:
    message(output& out, bool& failed) noexcept : out_(out), failed_(failed) {}

    void put(std::string_view bytes) noexcept
    {
        while (!bytes.empty()) {
            if (used_ == sizeof buffer_)
                spill();
            const std::size_t room = sizeof buffer_ - used_;
            const std::size_t n = bytes.size() < room ? bytes.size() : room;
            std::memcpy(buffer_ + used_, bytes.data(), n);
            used_ += n;
            bytes.remove_prefix(n);
        }
    }

    void put(char byte) noexcept
    {
        if (used_ == sizeof buffer_)
            spill();
        buffer_[used_++] = byte;
    }

    void flush() noexcept
    {
        send(used_);
        used_ = 0;
    }

private:
    void spill() noexcept
    {
        const std::size_t cut = utf8::complete_prefix({buffer_, used_});
        send(cut);
        std::memmove(buffer_, buffer_ + cut, used_ - cut);
        used_ -= cut;
    }

    void send(std::size_t size) noexcept
    {
        if (!failed_ && size != 0)
            failed_ = !out_.write({buffer_, size});
    }

    output& out_;
    bool& failed_;
    std::size_t used_ = 0;
    char buffer_[message_buffer_size];
};

void put_decimal(message& out, std::intmax_t value) noexcept
{
    char digits[std::numeric_limits<std::intmax_t>::digits10 + 2]; // every digit and a sign
    const auto result = std::to_chars(digits, digits + sizeof digits, value); // cannot fail: there is room
    out.put(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

// An escape that ends in one byte as two hex digits: \xHH or \u00HH.
void put_hex_escape(message& out, std::string_view prefix, unsigned char byte) noexcept
{
    static constexpr char hex[] = "0123456789abcdef";
    out.put(prefix);
    out.put(hex[byte >> 4U]);
    out.put(hex[byte & 0xFU]);
}

// Whether a well-formed character of `length` bytes at the start of
// `value` is one of the C1 controls, U+0080 to U+009F.
bool is_c1_control(std::string_view value, std::size_t length) noexcept
{
    return length == 2 && static_cast<unsigned char>(value[0]) == 0xC2 && static_cast<unsigned char>(value[1]) < 0xA0;
}

// Length of the character that starts `value` when it is written as it
// stands, or 0 when it takes an escape.
std::size_t plain_length(std::string_view value) noexcept
{
    const auto byte = static_cast<unsigned char>(value.front());
    if (byte < 0x80)
        return byte >= 0x20 && byte != 0x7F && byte != '"' && byte != '\\' ? 1 : 0;
    const std::size_t length = utf8::sequence_length(value);
    return is_c1_control(value, length) ? 0 : length;
}

// Writes the escape for the character that starts `value`; returns how
// many bytes it stood for.
std::size_t put_escape(message& out, std::string_view value) noexcept
{
    const auto byte = static_cast<unsigned char>(value.front());
    switch (byte) {
    case '"': out.put("\\\""); return 1;
    case '\\': out.put("\\\\"); return 1;
    case '\a': out.put("\\a"); return 1;
    case '\b': out.put("\\b"); return 1;
    case '\f': out.put("\\f"); return 1;
    case '\n': out.put("\\n"); return 1;
    case '\r': out.put("\\r"); return 1;
    case '\t': out.put("\\t"); return 1;
    case '\v': out.put("\\v"); return 1;
    default:
        break;
    }
    if (is_c1_control(value, utf8::sequence_length(value))) {
        put_hex_escape(out, "\\u00", static_cast<unsigned char>(value[1]));
        return 2;
    }
    put_hex_escape(out, "\\x", byte);
    return 1;
}

// The one quoting rule: a double quote and a backslash take a backslash;
// control characters take their C escape, or \xHH (C0 and DEL), or \u00HH
// (C1); a byte that starts no well-formed UTF-8 sequence takes \xHH; every
// other character, Cyrillic too, is written as it stands.
void quote(message& out, text value) noexcept
{
    out.put('"');
    while (!value.empty()) {
        std::string_view rest = value;
        for (std::size_t length = 0; !rest.empty() && (length = plain_length(rest)) != 0;)
            rest.remove_prefix(length);
        out.put(value.substr(0, value.size() - rest.size()));
        value = rest;
        if (!value.empty())
            value.remove_prefix(put_escape(out, value));
    }
    out.put('"');
}

void quote(message& out, texts values) noexcept
{
    out.put('[');
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i != 0)
            out.put(' ');
        quote(out, values[i]);
    }
    out.put(']');
}

// Writes one verb with its argument; false when the verb is unknown or
// the argument does not fit it.
bool put_verb(message& out, char verb, const arg& value) noexcept
{
    switch (verb) {
    case 's':
        if (value.type != arg::kind::text)
            return false;
        out.put(value.one);
        return true;
    case 'd':
        if (value.type != arg::kind::integer)
            return false;
        put_decimal(out, value.number);
        return true;
    case 'q':
        if (value.type == arg::kind::text)
            quote(out, value.one);
        else if (value.type == arg::kind::texts)
            quote(out, value.many);
        else
            return false;
        return true;
    default:
        return false;
    }
}

} // namespace

void printer::vprint(std::string_view format, std::span<const arg> args)
{
    message out(out_, failed_);
    auto next = args.begin();
    while (!format.empty()) {
        const std::size_t literal = format.find('%');
        out.put(format.substr(0, literal));
        if (literal == std::string_view::npos)
            break;
        format.remove_prefix(literal);
        const std::string_view verb = format.substr(0, 2);
        const bool done = verb.size() == 2 && next != args.end() && put_verb(out, verb[1], *next++);
        if (!done)
            out.put(verb);
        format.remove_prefix(verb.size());
    }
    out.flush();
}

} // namespace platform
