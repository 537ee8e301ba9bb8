#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kalvo {

// Reads a project text one line at a time. A line ends at a line feed; in a
// file a carriage return before it is dropped too, so files from either
// convention read alike. The clipboard form ends its lines with a bare line
// feed, so there a carriage return is part of the line, as it was written.
// Past the end every line is empty (and so every number 0); counted sections
// ask atEnd() first so that a count the file cannot hold stops there.
class LineReader {
  public:
    enum class LineEnds { FileCrLfOrLf, ClipboardLf };

    explicit LineReader(std::string_view text, LineEnds ends = LineEnds::FileCrLfOrLf)
        : text_(text), ends_(ends) {}

    bool atEnd() const { return position_ >= text_.size(); }
    std::string_view nextLine();
    std::int32_t nextNumber();
    // What has not been read yet.
    std::string_view rest() const { return atEnd() ? std::string_view{} : text_.substr(position_); }

  private:
    std::string_view text_;
    LineEnds ends_;
    std::size_t position_ = 0;
};

// The number at the start of `line`: blanks skipped, an optional sign, then the
// digits up to the first other character; 0 when there are none. Values beyond
// the 32-bit range stop at its ends.
std::int32_t parseLeadingNumber(std::string_view line);

}  // namespace kalvo
