#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "line_pacer.h"

namespace kalvo {

class TVySimulator;
class TVyPtyPair;

// Serves a simulated panel on a pseudo-terminal: the slave end is the port a
// link opens, the master end is the panel's side of the line.
class TVySimPtyServer {
  public:
    // `baud` 0 answers at once; otherwise both directions are paced.
    TVySimPtyServer(std::shared_ptr<TVySimulator> simulator, std::int32_t baud);
    ~TVySimPtyServer();

    // False, with `error` saying why, when no pseudo-terminal can be had.
    bool open(std::string& error);
    // The device a link opens.
    const std::string& devicePath() const { return devicePath_; }

    // Answers until stop() is called. After the panel dropped off the line
    // the pseudo-terminal is closed and this only waits for stop().
    void serve();
    // From any thread.
    void stop();

  private:
    // `readAt`: when the byte came off the pseudo-terminal.
    void answer(std::uint8_t byte, TVyLinePacer::TimePoint readAt);
    void hangUp();
    void waitForStop();

    std::shared_ptr<TVySimulator> simulator_;
    std::unique_ptr<TVyPtyPair> pty_;
    std::string devicePath_;
    TVyLinePacer toPanel_;
    TVyLinePacer fromPanel_;
    std::atomic<bool> stopping_{false};
    std::mutex stopLock_;
    std::condition_variable stopped_;
};

}  // namespace kalvo
