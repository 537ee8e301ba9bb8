/*
 * Turns a message and its data items into the cell texts of the report's columns. reportCell picks
 * the content for a column and leaves the cell empty when the data item behind it is absent. Texts
 * are held as runs that each carry a data item number, 0 for ordinary text, so that markers can be
 * drawn in their item's colour. Nothing is measured or drawn here.
 */
#include "report/report_cells.h"

#include <iterator>

#include "model/message.h"
#include "model/message_markers.h"
#include "model/panel.h"
#include "model/read_write_tag.h"
#include "report/report_texts.h"

namespace kalvo::report {
namespace {

namespace texts = report_texts;

struct MarkerDigit {
    char byte;
    char shownAs;
    int dataItem;
};

// The decimal point carries data item 1, so it takes that item's colour and joins the run of the
// digits around it.
constexpr MarkerDigit kMarkerDigits[] = {
    {marker::DataItem1, '1', 1},
    {marker::DataItem2, '2', 2},
    {marker::DataItem3, '3', 3},
    {marker::DecimalPoint, '.', 1},
};

// Null means an ordinary character. A result points into the constant table, so it stays valid.
const MarkerDigit* markerDigit(char byte) {
    for (const MarkerDigit& digit : kMarkerDigits) {
        if (digit.byte == byte) return &digit;
    }
    return nullptr;
}

// Appends to the last run when the colour matches, so a message is a few
// runs, not one per character.
void append(CellText& cell, QChar character, int dataItem) {
    if (cell.runs.empty() || cell.runs.back().dataItem != dataItem) {
        cell.runs.push_back({QString(), dataItem});
    }
    cell.runs.back().text.append(character);
}

// The text C= followed by two DataItem1 bytes, a DecimalPoint and another DataItem1 becomes two
// runs: "C=" with item 0 and "11.1" with item 1.
void appendText(CellText& cell, const std::string& text) {
    for (char byte : text) {
        if (const MarkerDigit* digit = markerDigit(byte)) {
            append(cell, QLatin1Char(digit->shownAs), digit->dataItem);
        } else {
            // The cast keeps bytes from 0x80 up in the Latin-1 range where char is signed: 0xB0
            // becomes U+00B0, the degree sign, not a sign-extended value.
            append(cell, QChar(static_cast<unsigned char>(byte)), 0);
        }
    }
}

// Empty text gives a cell without runs, the same as an absent item, rather than one holding an
// empty run.
CellText plain(const QString& text) {
    if (text.isEmpty()) return {};
    return CellText{{TextRun{text, 0}}};
}

CellText plain(const std::string& text) {
    return plain(QString::fromLatin1(text));
}

// PLC messages are marked by number and never indented. Others repeat the indent once per level,
// so level 2 gets two and level 0 none, followed by the folder or local message prefix.
QString messagePrefix(const TVyMessage& message) {
    if (message.isPlcMessage()) {
        return QString::asprintf(texts::kPlcMessagePrefix, message.number());
    }
    return QString(texts::kLevelIndent).repeated(message.level()) +
           (message.isFolder() ? texts::kFolderPrefix : texts::kLocalMessagePrefix);
}

bool onSetPointPanel(const TVyMessage& message) {
    return message.panel().isSetPointModel();
}

// The same kind number can have a different name on a set-point panel, so the message's panel
// chooses the table.
CellText kindCell(bool present, const TVyTag& tag, const TVyMessage& message) {
    if (!present) return {};
    return plain(valueKindName(tag.valueKind(), onSetPointPanel(message)));
}

CellText addressCell(bool present, const TVyTag& tag) {
    return present ? plain(tag.address()) : CellText{};
}

CellText passwordCell(const TVyReadWriteTag& item) {
    if (!item.options().passwordProtected) return {};
    return plain(QString(item.options().localPassword ? texts::kLocalPasswordMark
                                                      : texts::kPlcPasswordMark));
}

CellText fixedDecimalPointCell(const TVyReadWriteTag& item) {
    const auto position = item.options().fixedDecimalPoint;
    // This value is a sentinel, not a position, so it prints its own text instead of a number.
    if (position == TVyReadWriteTag::kNoFixedDecimalPoint) {
        return plain(QString(texts::kNoFixedDecimalPoint));
    }
    return plain(QString::number(position));
}

}  // namespace

QString CellText::plainText() const {
    QString text;
    for (const TextRun& run : runs) text += run.text;
    return text;
}

CellText messageCell(const TVyMessage& message) {
    // The prefix has item 0, so ordinary characters at the start of the message text extend its
    // run.
    CellText cell = plain(messagePrefix(message));
    appendText(cell, message.text());
    return cell;
}

QString valueKindName(int valueKind, bool setPointPanel) {
    const auto& names = setPointPanel ? texts::kSetPointKinds : texts::kTextPanelKinds;
    // A kind outside the chosen table gives an empty name and so an empty cell.
    if (valueKind < 0 || valueKind >= static_cast<int>(std::size(names))) return {};
    return QString(names[valueKind]);
}

CellText reportCell(ColumnContent content, const TVyMessage& message) {
    const TVyReadWriteTag& item1 = message.dataItem1();
    const bool item1Present = message.dataItem1Present();
    switch (content) {
        case ColumnContent::Message:
            return messageCell(message);
        case ColumnContent::Data1Address:
            return addressCell(item1Present, item1);
        case ColumnContent::Data1Kind:
            return kindCell(item1Present, item1, message);
        case ColumnContent::Access:
            return item1Present ? plain(item1.accessText()) : CellText{};
        case ColumnContent::Password:
            return item1Present ? passwordCell(item1) : CellText{};
        case ColumnContent::DecimalPointAddress:
            // Needs both conditions: an item that is present but whose decimal point the PLC does
            // not control leaves this column empty.
            return addressCell(item1Present && item1.options().plcControlledDecimalPoint,
                               item1.decimalPointAddress());
        case ColumnContent::Data2Address:
            return addressCell(message.dataItem2Present(), message.dataItem2());
        case ColumnContent::Data2Kind:
            return kindCell(message.dataItem2Present(), message.dataItem2(), message);
        case ColumnContent::Data3Address:
            return addressCell(message.dataItem3Present(), message.dataItem3());
        case ColumnContent::Data3Kind:
            return kindCell(message.dataItem3Present(), message.dataItem3(), message);
        case ColumnContent::FixedDecimalPoint:
            return item1Present ? fixedDecimalPointCell(item1) : CellText{};
    }
    // Reached only by a value that matches no case. Without a default label, compilers that check
    // enum switches can report a column left out above.
    return {};
}

}  // namespace kalvo::report
