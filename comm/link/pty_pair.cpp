/*
 * Opens a pseudo-terminal pair and moves bytes through its master end. On POSIX systems open makes
 * both ends and sets the slave raw, and the object then owns both descriptors until its destructor
 * closes them. On Windows open gives null and the other calls report failure.
 */
#include "comm/link/pty_pair.h"

// The only platform-specific calls of the panel link.
#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace kalvo {

TVyPtyPair::TVyPtyPair(int master, int slave, std::string slavePath)
    : master_(master), slave_(slave), slavePath_(std::move(slavePath)) {}

#ifdef _WIN32

std::unique_ptr<TVyPtyPair> TVyPtyPair::open(std::string* error) {
    if (error) *error = "pseudo-terminals are not available on this platform";
    return nullptr;
}

TVyPtyPair::~TVyPtyPair() = default;

std::ptrdiff_t TVyPtyPair::read(std::span<std::uint8_t>, int) {
    return -1;
}

bool TVyPtyPair::writeAll(std::span<const std::uint8_t>) {
    return false;
}

#else

namespace {

std::unique_ptr<TVyPtyPair> failure(std::string* error, int master, int slave) {
    // The text is taken before the closes, which may change errno.
    if (error) *error = std::strerror(errno);
    if (slave >= 0) ::close(slave);
    if (master >= 0) ::close(master);
    return nullptr;
}

}  // namespace

std::unique_ptr<TVyPtyPair> TVyPtyPair::open(std::string* error) {
    // O_NOCTTY keeps the terminal from becoming the process's controlling terminal.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) return failure(error, -1, -1);
    char name[128];
    // The slave can be opened only after it has been granted and unlocked.
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0 ||
        ::ptsname_r(master, name, sizeof name) != 0) {
        return failure(error, master, -1);
    }
    const int slave = ::open(name, O_RDWR | O_NOCTTY);
    if (slave < 0) return failure(error, master, -1);
    // The current settings are read first because cfmakeraw changes just some of the fields.
    termios settings{};
    if (::tcgetattr(slave, &settings) != 0) return failure(error, master, slave);
    ::cfmakeraw(&settings);
    if (::tcsetattr(slave, TCSANOW, &settings) != 0) return failure(error, master, slave);
    // The constructor is private, so make_unique could not reach it.
    return std::unique_ptr<TVyPtyPair>(new TVyPtyPair(master, slave, name));
}

TVyPtyPair::~TVyPtyPair() {
    ::close(slave_);
    ::close(master_);
}

std::ptrdiff_t TVyPtyPair::read(std::span<std::uint8_t> into, int timeoutMs) {
    pollfd watch{master_, POLLIN, 0};
    int ready;
    do {
        // A signal restarts the wait with the full time-out, so the total can exceed timeoutMs.
        ready = ::poll(&watch, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0) return -1;
    if (ready == 0) return 0;
    ssize_t count;
    do {
        // Returns what is there, up to the span's size, without waiting to fill it; a caller that
        // needs a whole frame must read again.
        count = ::read(master_, into.data(), into.size());
    } while (count < 0 && errno == EINTR);
    return count < 0 ? -1 : count;
}

bool TVyPtyPair::writeAll(std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes, so the loop goes on from `done`. On failure the
        // far side may already have received the first part. An empty span succeeds without a
        // write.
        const ssize_t count = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

#endif

}  // namespace kalvo
