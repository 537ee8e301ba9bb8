// The one file of the Modbus link that uses POSIX calls.
#include "runtime/modbus/line_relay.h"

#if !defined(_WIN32)

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>

namespace kalvo {
namespace {

constexpr std::size_t kChunk = 512;
constexpr int kWritePollMs = 100;

void closeIfOpen(int fd) {
    if (fd >= 0) ::close(fd);
}

// Writes the whole buffer to a non-blocking device; false when the device
// is gone or the relay is told to stop meanwhile.
bool writeAll(int fd, const std::uint8_t* data, std::size_t size, int wakeRead) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written > 0) {
            data += written;
            size -= static_cast<std::size_t>(written);
            continue;
        }
        if (written < 0 && errno != EAGAIN && errno != EINTR) return false;
        std::array<pollfd, 2> wait{{{fd, POLLOUT, 0}, {wakeRead, POLLIN, 0}}};
        if (::poll(wait.data(), wait.size(), kWritePollMs) > 0 && wait[1].revents != 0)
            return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<LineRelay> LineRelay::start(int deviceFd) {
    int pair[2];
    int wake[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) return nullptr;
    if (::pipe2(wake, O_CLOEXEC) != 0) {
        ::close(pair[0]);
        ::close(pair[1]);
        return nullptr;
    }
    // libmodbus opens its device without blocking and reads only what select
    // announced; its end behaves the same.
    ::fcntl(pair[0], F_SETFL, ::fcntl(pair[0], F_GETFL) | O_NONBLOCK);
    std::unique_ptr<LineRelay> relay(new LineRelay(deviceFd, pair[0], pair[1], wake[0], wake[1]));
    relay->thread_ = std::thread([raw = relay.get()] { raw->run(); });
    return relay;
}

LineRelay::LineRelay(int device, int library, int relay, int wakeRead, int wakeWrite)
    : device_(device),
      library_(library),
      relay_(relay),
      wakeRead_(wakeRead),
      wakeWrite_(wakeWrite) {}

LineRelay::~LineRelay() {
    const std::uint8_t stop = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(wakeWrite_, &stop, 1);
    if (thread_.joinable()) thread_.join();
    closeIfOpen(library_);
    closeIfOpen(relay_);
    closeIfOpen(wakeRead_);
    closeIfOpen(wakeWrite_);
}

void LineRelay::dropStaleInput() {
    std::array<std::uint8_t, kChunk> sink{};
    while (::recv(library_, sink.data(), sink.size(), MSG_DONTWAIT) > 0) {
    }
}

void LineRelay::interrupt() {
    // Shutting down reading alone: libmodbus's writes on its end still go
    // through, so no write of its ever meets a closed socket (SIGPIPE).
    ::shutdown(library_, SHUT_RD);
    const std::uint8_t stop = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(wakeWrite_, &stop, 1);
}

void LineRelay::run() {
    std::array<std::uint8_t, kChunk> buffer{};
    enum { kDevice, kRelay, kWake };
    std::array<pollfd, 3> fds{{{device_, POLLIN, 0}, {relay_, POLLIN, 0}, {wakeRead_, POLLIN, 0}}};
    for (;;) {
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[kWake].revents != 0) return;
        // A device that hangs up (an adapter pulled out) leaves libmodbus
        // to time out on every request from now on.
        if (fds[kDevice].revents & (POLLERR | POLLHUP | POLLNVAL)) return;
        if (fds[kDevice].revents & POLLIN) {
            const ssize_t got = ::read(device_, buffer.data(), buffer.size());
            if (got > 0) {
                // Bytes libmodbus leaves unread pile up no further than the pair holds.
                ::send(relay_, buffer.data(), static_cast<std::size_t>(got),
                       MSG_NOSIGNAL | MSG_DONTWAIT);
            }
        }
        if (fds[kRelay].revents != 0) {
            const ssize_t got = ::recv(relay_, buffer.data(), buffer.size(), 0);
            if (got <= 0) return;
            if (!writeAll(device_, buffer.data(), static_cast<std::size_t>(got), wakeRead_)) return;
        }
    }
}

}  // namespace kalvo

#else

namespace kalvo {

std::unique_ptr<LineRelay> LineRelay::start(int) {
    return nullptr;
}

LineRelay::LineRelay(int device, int library, int relay, int wakeRead, int wakeWrite)
    : device_(device),
      library_(library),
      relay_(relay),
      wakeRead_(wakeRead),
      wakeWrite_(wakeWrite) {}

LineRelay::~LineRelay() = default;
void LineRelay::dropStaleInput() {}
void LineRelay::interrupt() {}
void LineRelay::run() {}

}  // namespace kalvo

#endif
