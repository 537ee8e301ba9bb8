#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "comm/link/trace_mask.h"

namespace kalvo {

// The one byte trace of the program ("Write.txt", "Read.txt"). Bytes are
// written as two lower-case hex digits and a blank, 40 to a line; the column
// count is shared by everything written, so sent and received bytes continue
// on the same line count. Headers and comments always start on a new line.
// Every call does nothing while no trace is open.
class TVyTrace {
  public:
    // Closes any open trace and creates or truncates the file. A file that
    // cannot be created leaves no trace open; nobody is told.
    static void open(const std::filesystem::path& path);
    static void close();
    static bool isOpen();

    // "-- " and the text on a line of its own.
    static void comment(std::string_view text);
    // The program version comment that starts a transfer's trace.
    static void versionComment();

    static void sentHeader();      // "I said:"
    static void receivedHeader();  // "Panel said:"

    // One byte, or "xx" in its place when hidden.
    static void byte(std::uint8_t value, bool hidden = false);
    // A whole frame, hiding the offsets the mask names.
    static void frame(std::span<const std::uint8_t> bytes, const TVyTraceMask& mask = {});

    // While one lives, the calling thread writes a trace of its own to
    // `path` instead of the program's: transfers that run side by side
    // (several panels written at once) each keep a readable trace.
    class ThreadScope {
      public:
        explicit ThreadScope(const std::filesystem::path& path);
        ~ThreadScope();
        ThreadScope(const ThreadScope&) = delete;
        ThreadScope& operator=(const ThreadScope&) = delete;

      private:
        struct State;
        State* state_;
    };
};

}  // namespace kalvo
