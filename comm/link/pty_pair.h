#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace kalvo {

// A pseudo-terminal: the slave path is a serial port for the link, the master
// end is the far side (a test peer, the simulator tool). The slave is kept
// open here too, in raw mode, so the master sees no hang-up while no link has
// it open and nothing is echoed or translated before a link configures it.
class TVyPtyPair {
  public:
    // None where the platform has no pseudo-terminals; `error` then says why.
    static std::unique_ptr<TVyPtyPair> open(std::string* error = nullptr);
    ~TVyPtyPair();
    TVyPtyPair(const TVyPtyPair&) = delete;
    TVyPtyPair& operator=(const TVyPtyPair&) = delete;

    const std::string& slavePath() const { return slavePath_; }
    int masterHandle() const { return master_; }

    // Master side. read returns the count read (up to into.size()), 0 when
    // nothing came within timeoutMs, -1 on an error.
    std::ptrdiff_t read(std::span<std::uint8_t> into, int timeoutMs);
    bool writeAll(std::span<const std::uint8_t> bytes);

  private:
    TVyPtyPair(int master, int slave, std::string slavePath);

    int master_;
    int slave_;
    std::string slavePath_;
};

}  // namespace kalvo
