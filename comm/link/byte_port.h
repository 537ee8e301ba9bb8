#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace kalvo {

// The link's time-outs. The receiver asks for one byte per read, so a read
// waits readTotalPerByteMs + readTotalConstantMs for its byte; the interval
// time-out only matters between bytes of a longer read.
struct TVyPortTimeouts {
    int readIntervalMs = 20;
    int readTotalPerByteMs = 10;
    int readTotalConstantMs = 2500;
    int writeTotalPerByteMs = 10;
    int writeTotalConstantMs = 10;

    int singleByteReadMs() const { return readTotalPerByteMs + readTotalConstantMs; }
    int writeMs(std::size_t bytes) const {
        return writeTotalPerByteMs * static_cast<int>(bytes) + writeTotalConstantMs;
    }
    bool operator==(const TVyPortTimeouts&) const = default;
};

// What the panel link needs of a serial line: a real port, a pseudo-terminal
// or an in-process peer such as the simulated panel all look like this.
// One thread uses a port at a time.
class TVyBytePort {
  public:
    enum class ReadResult { Byte, TimedOut, Failed };

    virtual ~TVyBytePort();

    // Opens the named port for exclusive blocking use.
    virtual bool open(const std::string& name) = 0;
    virtual bool setTimeouts(const TVyPortTimeouts& timeouts) = 0;
    // Speed in bits per second; 8 data bits, no parity, parity checking off.
    // Stop bits and flow control are left to the port.
    virtual bool setLineSettings(std::int32_t speed) = 0;
    // Writes the whole frame within the write time-out.
    virtual bool write(std::span<const std::uint8_t> bytes) = 0;
    // Waits at most the single-byte read time-out for one byte.
    virtual ReadResult readByte(std::uint8_t& byte) = 0;
    virtual void close() = 0;

    // After a failed open: the group the device belongs to when this user
    // lacks the permission to use it (and could get it by joining that
    // group); empty for any other failure.
    virtual std::string refusedOutsideGroup() const { return {}; }
};

}  // namespace kalvo
