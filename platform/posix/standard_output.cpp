#include "../standard_output.hpp"

#include <cerrno>
#include <csignal>

#include <poll.h>
#include <unistd.h>

namespace platform {
namespace {

// An output that was made non-blocking by whoever shares it: wait until it
// takes bytes again rather than lose them.
bool wait_until_writable() noexcept
{
    pollfd ready{STDOUT_FILENO, POLLOUT, 0};
    int result = 0;
    do
        result = ::poll(&ready, 1, -1);
    while (result < 0 && errno == EINTR);
    return result > 0 && (ready.revents & POLLOUT) != 0;
}

class posix_output final : public output {
public:
    bool write(std::string_view bytes) override
    {
        if (!sigpipe_ignored_) {
            // A reader that went away must fail the write, not kill the process.
            (void)std::signal(SIGPIPE, SIG_IGN);
            sigpipe_ignored_ = true;
        }
        while (!bytes.empty()) {
            const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
            if (written > 0) {
                bytes.remove_prefix(static_cast<std::size_t>(written));
                continue;
            }
            const bool again = written < 0 && (errno == EINTR || ((errno == EAGAIN || errno == EWOULDBLOCK) &&
                                                                 wait_until_writable()));
            if (!again)
                return false;
        }
        return true;
    }

private:
    bool sigpipe_ignored_ = false;
};

// Constant-initialized: ready before any code runs, whatever the order of
// start-up.
constinit posix_output out;

} // namespace

output& standard_output() noexcept
{
    return out;
}

} // namespace platform
