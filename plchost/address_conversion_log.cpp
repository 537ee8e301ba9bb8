/*
 * Records each converted or failed address as one tab-separated line, and derives both the
 * dialog's rows and the saved file's text from those lines. The splitting relies on the field
 * order of the log line text, so the two must change together.
 */
#include "address_conversion_log.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>

#include "common/user_interaction.h"
#include "plc_change_texts.h"
#include "tagmap/fill_in_order.h"
#include "tagmap/log_file.h"

namespace kalvo {

void ConversionLog::addConverted(const std::string& oldText, const std::string& newText) {
    lines_.push_back(fillInOrder(plc_change_texts::kLogLine, {oldText, newText, ""}));
}

void ConversionLog::addFailed(const std::string& oldText) {
    lines_.push_back(
        fillInOrder(plc_change_texts::kLogLine,
                    {oldText, plc_change_texts::kNoNewAddress, plc_change_texts::kRebuildFailed}));
}

std::vector<ConversionLogRow> conversionLogRows(const ConversionLog& log) {
    std::vector<ConversionLogRow> rows;
    for (const std::string& line : log.lines()) {
        std::string fields[3];
        std::size_t at = 0;
        for (auto& field : fields) {
            // Without a closing tab, the step past the last field lands beyond the line's end,
            // where substr() would throw. "A<TAB>B" gives A and B, then stops at position 4 of a
            // 3-character line and leaves the remark empty.
            if (at > line.size()) break;
            // A missing tab gives npos, the largest value, which min() turns into the line's end.
            const std::size_t tab = std::min(line.find('\t', at), line.size());
            field = line.substr(at, tab - at);
            at = tab + 1;
        }
        if (fields[0].empty()) continue;
        rows.push_back({std::move(fields[0]), std::move(fields[1]), std::move(fields[2])});
    }
    return rows;
}

std::string conversionLogFileText(const ConversionLog& log, const std::string& createdOn) {
    using namespace plc_change_texts;
    std::string text = kLogFileTitle;
    text += fillInOrder(kLogFileCreatedOn, {createdOn});
    text += fillInOrder(kLogFileHeader, {kOldAddressColumn, kNewAddressColumn, kRemarksColumn});
    for (const std::string& line : log.lines()) text += line + '\n';
    return text;
}

std::string conversionLogTimestamp() {
    return QLocale::system()
        .toString(QDateTime::currentDateTime(), QLocale::ShortFormat)
        .toStdString();
}

bool saveConversionLog(UserInteraction& ui, const ConversionLog& log) {
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.filter = plc_change_texts::kLogFileFilter;
    // The timestamp is taken before the file dialog opens, so it tells when saving was asked for,
    // not when the PLC changed.
    return saveLogFile(ui, choice, conversionLogFileText(log, conversionLogTimestamp()));
}

}  // namespace kalvo
