#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvo {

// Appends lines to a text. Project files end every line with CR LF on every
// platform, so a project moves between systems unchanged; the clipboard form
// of a message uses a bare line feed.
class LineWriter {
  public:
    static constexpr std::string_view kFileLineEnd = "\r\n";
    static constexpr std::string_view kClipboardLineEnd = "\n";

    explicit LineWriter(std::string& out, std::string_view lineEnd = kFileLineEnd)
        : out_(out), lineEnd_(lineEnd) {}

    void text(std::string_view line) {
        out_.append(line);
        out_.append(lineEnd_);
    }
    void number(std::int64_t value) { text(std::to_string(value)); }
    void flag(bool value) { text(value ? "1" : "0"); }

  private:
    std::string& out_;
    std::string_view lineEnd_;
};

}  // namespace kalvo
