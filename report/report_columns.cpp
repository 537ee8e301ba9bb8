/*
 * Turns a panel model, page orientation and table width into the message table's columns. Constant
 * tables hold each layout as percentages, one set per orientation; columnShares picks the table
 * and reportColumns converts its shares to units, placing each column where the one before ends.
 * Headings are pointers to constant texts, so the returned columns own no strings.
 */
#include "report/report_columns.h"

#include <span>

#include "report/report_texts.h"

namespace kalvo::report {
namespace {

namespace texts = report_texts;
using C = ColumnContent;

struct ColumnShare {
    ColumnContent content;
    const char* heading;
    int dataItem;
    // In each table below both sets of percentages add up to 100. A change to one row has to be
    // balanced in another, or the columns run past the table's right edge or stop short of it.
    double portrait;  // percent of the table width
    double landscape;
};

constexpr ColumnShare kTextPanelColumns[] = {
    {C::Message, "", 0, 36, 30},
    {C::Data1Address, texts::kData1Reg, 1, 10.5, 12},
    {C::Data1Kind, texts::kDataType, 1, 6, 6},
    {C::Access, texts::kReadWrite, 1, 4, 4},
    {C::DecimalPointAddress, texts::kDecimalPointReg, 1, 10.5, 12},
    {C::Data2Address, texts::kData2Reg, 2, 10.5, 12},
    {C::Data2Kind, texts::kDataType, 2, 6, 6},
    {C::Data3Address, texts::kData3Reg, 3, 10.5, 12},
    {C::Data3Kind, texts::kDataType, 3, 6, 6},
};

constexpr ColumnShare kKeypadPanelColumns[] = {
    {C::Message, "", 0, 40, 32},
    {C::Data1Address, texts::kData1Reg, 1, 8, 10},
    {C::Data1Kind, texts::kDataType, 1, 6, 6},
    {C::Access, texts::kReadWrite, 1, 5, 5},
    {C::Password, texts::kPassword, 1, 5, 5},
    {C::DecimalPointAddress, texts::kDecimalPointReg, 1, 8, 10},
    {C::Data2Address, texts::kData2Reg, 2, 8, 10},
    {C::Data2Kind, texts::kDataType, 2, 6, 6},
    {C::Data3Address, texts::kData3Reg, 3, 8, 10},
    {C::Data3Kind, texts::kDataType, 3, 6, 6},
};

constexpr ColumnShare kSetPointPanelColumns[] = {
    {C::Message, "", 0, 39, 39},
    {C::Data1Address, texts::kData1Reg, 1, 17, 17},
    {C::Data1Kind, texts::kDataType, 1, 11, 11},
    {C::Access, texts::kReadWrite, 1, 6, 6},
    {C::DecimalPointAddress, texts::kDecimalPointReg, 1, 17, 17},
    {C::FixedDecimalPoint, texts::kFixedDecimalPoint, 1, 10, 10},
};

// A model without a table of its own gets the text panel layout.
std::span<const ColumnShare> columnShares(PANEL_TYPE model) {
    if (model == panel_model::VyDuoP) return kKeypadPanelColumns;
    if (model == panel_model::VySP) return kSetPointPanelColumns;
    return kTextPanelColumns;
}

}  // namespace

std::vector<ReportColumn> reportColumns(PANEL_TYPE model, bool landscape, int tableWidth) {
    std::vector<ReportColumn> columns;
    int left = 0;
    for (const ColumnShare& share : columnShares(model)) {
        const double percent = landscape ? share.landscape : share.portrait;
        // The cast drops the fraction: 10.5 % of 775 units is 81.375, so 81. The last column may
        // therefore end a few units short of tableWidth.
        const int width = static_cast<int>(tableWidth * percent / 100);
        columns.push_back({share.content, share.heading, share.dataItem, left, width});
        left += width;
    }
    return columns;
}

}  // namespace kalvo::report
