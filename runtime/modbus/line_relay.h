#pragma once

#include <memory>
#include <thread>

namespace kalvo {

// Stands between libmodbus and the serial device so that a request waiting
// for its answer can be cut short: libmodbus waits on its end of a socket
// pair, a thread of ours carries the bytes between that and the device, and
// interrupt() makes libmodbus's end read end-of-file at once. libmodbus alone
// would wait out the PLC's whole time-out before the memory could stop.
// POSIX only; on other systems start() gives nothing and the device is used
// directly.
class LineRelay {
  public:
    // Relays `deviceFd`, which stays the caller's; nothing when the pair or
    // the thread cannot be made.
    static std::unique_ptr<LineRelay> start(int deviceFd);
    ~LineRelay();
    LineRelay(const LineRelay&) = delete;
    LineRelay& operator=(const LineRelay&) = delete;

    // The descriptor to give libmodbus in place of the device.
    int libraryEnd() const { return library_; }
    // Discards what waits at libmodbus's end between two requests: the rest
    // of a garbled answer, or one that came after its time-out.
    void dropStaleInput();
    // From any thread: the request under way fails at once, and every later
    // one too.
    void interrupt();

  private:
    LineRelay(int device, int library, int relay, int wakeRead, int wakeWrite);
    void run();

    int device_;
    int library_;
    int relay_;
    int wakeRead_;
    int wakeWrite_;
    std::thread thread_;
};

}  // namespace kalvo
