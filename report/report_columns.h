#pragma once

#include <vector>

#include "model/panel_catalog.h"

namespace kalvo::report {

// What a column of the message table shows.
enum class ColumnContent {
    Message,
    Data1Address,
    Data1Kind,
    Access,
    Password,
    DecimalPointAddress,
    Data2Address,
    Data2Kind,
    Data3Address,
    Data3Kind,
    FixedDecimalPoint,
};

struct ReportColumn {
    ColumnContent content;
    const char* heading;  // empty for the message column
    int dataItem;         // 1..3: the heading takes that item's colour; 0: black
    int left;             // units from the left edge of the table
    int width;            // units
};

// The message table's columns for `model`, laid out across `tableWidth`
// units (the drawable width less the frame margins).
std::vector<ReportColumn> reportColumns(PANEL_TYPE model, bool landscape, int tableWidth);

}  // namespace kalvo::report
