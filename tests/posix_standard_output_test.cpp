#include "platform/standard_output.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Points standard output at another descriptor for the life of the object.
class redirected_standard_output {
public:
    explicit redirected_standard_output(int fd) : saved_(::dup(STDOUT_FILENO))
    {
        ::dup2(fd, STDOUT_FILENO);
    }
    ~redirected_standard_output()
    {
        ::dup2(saved_, STDOUT_FILENO);
        ::close(saved_);
    }
    redirected_standard_output(const redirected_standard_output&) = delete;
    redirected_standard_output& operator=(const redirected_standard_output&) = delete;

private:
    int saved_;
};

TEST(PosixStandardOutput, WritesEveryByteThroughASlowNonBlockingPipe)
{
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    // A small non-blocking pipe takes part of a large write and then
    // refuses for a while: both must be ridden out.
    ::fcntl(pipe_ends[1], F_SETPIPE_SZ, 4096);
    ASSERT_EQ(::fcntl(pipe_ends[1], F_SETFL, O_NONBLOCK), 0);

    std::string sent(1 << 20, '\0');
    for (std::size_t i = 0; i < sent.size(); ++i)
        sent[i] = static_cast<char>('a' + i % 26);

    std::string received;
    std::thread reader([&received, fd = pipe_ends[0]] {
        char chunk[1000];
        for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;) {
            received.append(chunk, static_cast<std::size_t>(n));
            if (received.size() % 64 == 0)
                std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });

    bool taken = false;
    {
        redirected_standard_output redirect(pipe_ends[1]);
        ::close(pipe_ends[1]);
        taken = platform::standard_output().write(sent);
    }
    reader.join();
    ::close(pipe_ends[0]);

    EXPECT_TRUE(taken);
    EXPECT_EQ(received.size(), sent.size());
    EXPECT_TRUE(received == sent);
}

TEST(PosixStandardOutput, FailsWithoutDyingWhenTheReaderIsGone)
{
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    ::close(pipe_ends[0]);

    bool taken = true;
    {
        redirected_standard_output redirect(pipe_ends[1]);
        ::close(pipe_ends[1]);
        taken = platform::standard_output().write("lost\n");
    }
    EXPECT_FALSE(taken);
}

} // namespace
