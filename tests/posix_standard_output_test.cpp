#include "platform/standard_output.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstddef>
#include <string>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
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

// Reads `size` bytes, or fewer at the end of the input.
std::string read_up_to(int fd, std::size_t size)
{
    std::string received;
    char chunk[4096];
    while (received.size() < size) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n <= 0)
            break;
        received.append(chunk, static_cast<std::size_t>(n));
    }
    return received;
}

TEST(PosixStandardOutput, GoesOnAfterAnInterruptedWrite)
{
    // A handler installed without SA_RESTART makes a blocked write fail
    // with EINTR instead of being resumed by the kernel.
    struct sigaction interrupt {};
    interrupt.sa_handler = [](int) {};
    sigemptyset(&interrupt.sa_mask);
    struct sigaction previous {};
    ASSERT_EQ(::sigaction(SIGUSR1, &interrupt, &previous), 0);

    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    // Fill the pipe, so that the write blocks before it takes a byte.
    ASSERT_EQ(::fcntl(pipe_ends[1], F_SETFL, O_NONBLOCK), 0);
    const std::string block(4096, 'f');
    std::size_t filled = 0;
    for (ssize_t n; (n = ::write(pipe_ends[1], block.data(), block.size())) > 0;)
        filled += static_cast<std::size_t>(n);
    ASSERT_EQ(::fcntl(pipe_ends[1], F_SETFL, 0), 0);

    const std::string sent = "after the interruptions\n";
    bool taken = false;
    std::string received;
    {
        redirected_standard_output redirect(pipe_ends[1]);
        std::thread writer([&taken, &sent] { taken = platform::standard_output().write(sent); });
        for (int i = 0; i < 20; ++i) {
            ::pthread_kill(writer.native_handle(), SIGUSR1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Make room, and let the write through.
        received = read_up_to(pipe_ends[0], filled);
        writer.join();
    }
    ::close(pipe_ends[1]);
    received += read_up_to(pipe_ends[0], sent.size() + 1);
    ::close(pipe_ends[0]);
    ::sigaction(SIGUSR1, &previous, nullptr);

    EXPECT_TRUE(taken);
    EXPECT_EQ(received.size(), filled + sent.size());
    EXPECT_EQ(received.substr(filled), sent);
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
