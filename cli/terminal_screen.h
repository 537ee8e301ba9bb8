#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kalvo::cli {

// The terminal as the interactive kalvoctl simulate uses it: whole screens of
// text lines drawn from the top, keys read one at a time, a line of input
// read with echo. Curses lies behind it; this is the one file a build for
// another terminal library swaps.
class TerminalScreen {
  public:
    struct Input {
        enum class Kind { None, Up, Down, Enter, Back, Delete, Function, Character };
        Kind kind = Kind::None;
        int function = 0;    // 1..12 for Function
        char character = 0;  // for Character
    };

    // Takes over the terminal on standard input and output; none when the
    // terminal cannot be driven (an unknown TERM). The destructor gives it
    // back as it was.
    static std::unique_ptr<TerminalScreen> open();
    ~TerminalScreen();
    TerminalScreen(const TerminalScreen&) = delete;
    TerminalScreen& operator=(const TerminalScreen&) = delete;

    // Clears and draws `lines` (UTF-8), cut to the screen.
    void draw(const std::vector<std::string>& lines);
    // The next key, or Kind::None when none came within `timeoutMs`.
    Input readKey(int timeoutMs);
    // A line typed on the last screen line after `prompt`; nothing when the
    // user gave up with Escape.
    std::optional<std::string> readLine(const std::string& prompt);

  private:
    explicit TerminalScreen(void* screen) : screen_(screen) {}

    void* screen_;  // the curses SCREEN, kept out of this header
};

}  // namespace kalvo::cli
