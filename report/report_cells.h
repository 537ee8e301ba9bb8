#pragma once

#include <QString>
#include <vector>

#include "report/report_columns.h"

namespace kalvo {
class TVyMessage;
}

namespace kalvo::report {

// A stretch of a cell's text in one colour: 0 black, 1..3 the colour of that
// data item's markers.
struct TextRun {
    QString text;
    int dataItem = 0;
};

// The text of one table cell; most cells are a single black run.
struct CellText {
    std::vector<TextRun> runs;

    QString plainText() const;
    bool isEmpty() const { return plainText().isEmpty(); }
};

// The message cell: "[007] " and the text for a PLC message, three blanks per
// level and "[+] " (folder) or two blanks (message) for a local item; marker
// bytes become coloured digits.
CellText messageCell(const TVyMessage& message);

// The cell of `content` for `message` (any column).
CellText reportCell(ColumnContent content, const TVyMessage& message);

// The name a report prints for a value kind on a text or set-point panel.
QString valueKindName(int valueKind, bool setPointPanel);

}  // namespace kalvo::report
