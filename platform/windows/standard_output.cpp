#include "../standard_output.hpp"

#include <windows.h>

#include "../utf8.hpp"

namespace platform {
namespace {

// A pipe or a file takes the UTF-8 bytes unchanged. A write that takes
// nothing, as a full non-blocking pipe's does, counts as failed rather than
// spinning.
bool write_bytes(HANDLE handle, std::string_view bytes) noexcept
{
    while (!bytes.empty()) {
        const auto size = static_cast<DWORD>(bytes.size() < MAXDWORD ? bytes.size() : MAXDWORD);
        DWORD written = 0;
        if (!WriteFile(handle, bytes.data(), size, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// A console shows UTF-16 whatever its code page, so the text goes to it
// as UTF-16: a whole message in one call, anything longer in pieces that
// hold whole characters.
bool write_console(HANDLE handle, std::string_view bytes) noexcept
{
    // UTF-8 never makes more UTF-16 units than it has bytes.
    wchar_t wide[message_buffer_size];
    constexpr int room = static_cast<int>(message_buffer_size);
    while (!bytes.empty()) {
        const std::size_t size = utf8::complete_prefix(bytes.substr(0, message_buffer_size));
        const int units = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(size), wide, room);
        if (units <= 0)
            return false;
        for (const wchar_t* rest = wide; rest != wide + units;) {
            DWORD written = 0;
            if (!WriteConsoleW(handle, rest, static_cast<DWORD>(wide + units - rest), &written, nullptr) ||
                written == 0)
                return false;
            rest += written;
        }
        bytes.remove_prefix(size);
    }
    return true;
}

class windows_output final : public output {
public:
    bool write(std::string_view bytes) override
    {
        const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
        if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
            return false;
        DWORD mode = 0;
        return GetConsoleMode(handle, &mode) ? write_console(handle, bytes) : write_bytes(handle, bytes);
    }
};

constinit windows_output out;

} // namespace

output& standard_output() noexcept
{
    return out;
}

} // namespace platform
