#pragma once

#include <string>
#include <vector>

namespace kalvo {

class UserInteraction;

// What one PLC change did to each non-empty address: old text, new text and
// remark, each ended by a tab, one line per address in visiting order.
class ConversionLog {
  public:
    void addConverted(const std::string& oldText, const std::string& newText);
    void addFailed(const std::string& oldText);

    const std::vector<std::string>& lines() const { return lines_; }
    bool empty() const { return lines_.empty(); }

  private:
    std::vector<std::string> lines_;
};

// One row of the log dialog's list.
struct ConversionLogRow {
    std::string oldAddress;
    std::string newAddress;
    std::string remark;

    bool operator==(const ConversionLogRow&) const = default;
};

// The rows the log dialog lists: each line split at its tabs; lines without
// an old address are left out.
std::vector<ConversionLogRow> conversionLogRows(const ConversionLog& log);

// The saved log file's text, with `createdOn` as its date and time.
std::string conversionLogFileText(const ConversionLog& log, const std::string& createdOn);
// Now, in the user's default date and time format.
std::string conversionLogTimestamp();

// The dialog's "&Save log..." step: asks for a file and writes the log there.
// True when it was saved, which closes the dialog; a cancelled file dialog
// (or a file that could not be written) leaves it open.
bool saveConversionLog(UserInteraction& ui, const ConversionLog& log);

// Shows a conversion log modally (the desktop program's log dialog).
class ConversionLogView {
  public:
    virtual ~ConversionLogView() = default;
    virtual void showConversionLog(const ConversionLog& log) = 0;
};

}  // namespace kalvo
