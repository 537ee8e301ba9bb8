// A panel's messages as a spreadsheet.
#include "interchange/csv_table.h"
#include "interchange/marker_syntax.h"
#include "interchange/message_columns.h"
#include "interchange/message_csv.h"
#include "interchange/panel_characters.h"
#include "model/panel.h"
#include "model/project.h"

namespace kalvo::interchange {
namespace {

// In tag-name mode a spreadsheet names addresses by their tag names.
std::string addressCell(const TVyTag& tag, bool tagNames) {
    // Both the name and the address are in the panel's character set, and the CSV file is UTF-8.
    return utf8FromPanel(tagNames ? tag.tagName() : tag.address());
}

// The same value kind has a different word on each sort of panel: 1 is "Binary 16" on a set-point
// panel and "Binary" on a text panel. The tables are constants, so the span stays valid after the
// return.
std::span<const Word> typeWords(const TVyPanel& panel) {
    if (panel.isSetPointModel()) return kSetPointTypes;
    return kTextPanelTypes;
}

// A value kind the words lack (a damaged file) is written as its number.
std::string typeCell(const TVyPanel& panel, std::int32_t kind) {
    // Kind 2 on a text panel has no word there and is written as "2".
    const std::string word = wordOf(typeWords(panel), kind);
    return word.empty() ? std::to_string(kind) : word;
}

std::vector<std::string> rowOf(const TVyMessage& message, const TVyPanel& panel, bool tagNames) {
    // One empty cell per column from the start, so whatever is not set below stays empty and the
    // row still lines up with the header.
    std::vector<std::string> cells(kColumnCount);
    cells[kNumber] = std::to_string(message.number());
    // The PLC test comes first; what is neither a PLC message nor a folder counts as local.
    const RowKind kind = message.isPlcMessage() ? RowKind::Plc
                         : message.isFolder()   ? RowKind::Folder
                                                : RowKind::Local;
    cells[kKind] = wordOf(kKindWords, std::int32_t(kind));
    if (kind != RowKind::Plc) cells[kLevel] = std::to_string(message.level());
    cells[kText] = markupFromPanelText(message.text());
    // Item 1 alone has access, range, password and decimal point; items 2 and 3 have just an
    // address and a type.
    if (message.dataItem1Present()) {
        const TVyReadWriteTag& item = message.dataItem1();
        const auto& options = item.options();
        cells[kItem1Address] = addressCell(item, tagNames);
        cells[kItem1Type] = typeCell(panel, item.valueKind());
        cells[kItem1Access] = wordOf(kAccessWords, options.accessType);
        // The limits are written only when a range is given, so that stored limits not in use do
        // not look like a range.
        if (options.rangeGiven) {
            cells[kItem1Min] = std::to_string(options.lowerLimit);
            cells[kItem1Max] = std::to_string(options.upperLimit);
        }
        if (options.passwordProtected) {
            cells[kItem1Password] = options.localPassword ? interchange_texts::kPasswordLocal
                                                          : interchange_texts::kPasswordPlc;
        }
        // Both settings share one column and the PLC-controlled point wins. A fixed point is
        // written as its number of places, and the "none" value leaves the cell empty.
        if (options.plcControlledDecimalPoint) {
            cells[kItem1DecimalPoint] = addressCell(item.decimalPointAddress(), tagNames);
        } else if (options.fixedDecimalPoint != TVyReadWriteTag::kNoFixedDecimalPoint) {
            cells[kItem1DecimalPoint] = std::to_string(options.fixedDecimalPoint);
        }
    }
    if (message.dataItem2Present()) {
        cells[kItem2Address] = addressCell(message.dataItem2(), tagNames);
        cells[kItem2Type] = typeCell(panel, message.dataItem2().valueKind());
    }
    if (message.dataItem3Present()) {
        cells[kItem3Address] = addressCell(message.dataItem3(), tagNames);
        cells[kItem3Type] = typeCell(panel, message.dataItem3().valueKind());
    }
    return cells;
}

}  // namespace

std::string exportMessages(const TVyPanel& panel) {
    // A panel without a project has no tag-name mode, so its plain addresses are written.
    const bool tagNames = panel.project() && panel.project()->tagNameMode();
    // The header is written even for a panel without messages. Its names and the cells of rowOf()
    // both follow the order of Column.
    std::string csv = csvLine(std::vector<std::string>(kColumnNames.begin(), kColumnNames.end()));
    for (const TVyMessage& message : panel.messages()) csv += csvLine(rowOf(message, panel, tagNames));
    return csv;
}

}  // namespace kalvo::interchange
