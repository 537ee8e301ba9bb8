/*
 * Keeps a sorted working copy of the panel's messages and presents it to a table view. The
 * constructor copies and sorts; put() and removeRow() change the copy, tell the views and set the
 * changed flag. Lookups go by message number, while the view works by row. The panel's own list
 * stays untouched until storeInto() replaces it, so dropping the model drops the edits.
 */
#include "editors/setpoints/setpoint_table_model.h"

#include <algorithm>

#include "editors/setpoints/setpoint_message.h"
#include "editors/setpoints/setpoint_texts.h"
#include "model/panel.h"
#include "model/project.h"
#include "model/shown_address.h"

namespace kalvo::editors {

using namespace setpoint;
namespace {

// The one ordering of the list. The constructor sorts by it and put() searches by it, so both must
// keep using the same one.
bool byNumber(const TVyMessage& a, const TVyMessage& b) {
    return a.number() < b.number();
}

// Indexed by column number, so the order must follow the Column enum.
const char* const kHeaders[SetPointTableModel::ColumnCount] = {
    setpoint_text::kColumnNumber,       setpoint_text::kColumnDisplayMethod,
    setpoint_text::kColumnDataType,     setpoint_text::kColumnDecimalPoint,
    setpoint_text::kColumnValueAddress, setpoint_text::kColumnDecimalPointAddress,
};

// An address column: the tag name in tag-name mode, with the map's address
// in the tool tip.
QVariant addressCell(const TVyTag& tag, bool tagNameMode, int role) {
    if (role == Qt::DisplayRole) return widgetText(shownAddress(tag, tagNameMode));
    if (role == Qt::ToolTipRole && tagNameMode && !tag.tagName().empty()) {
        return widgetText(tag.address());
    }
    // An empty value lets the view fall back on its default for the role.
    return {};
}

}  // namespace

SetPointTableModel::SetPointTableModel(TVyPanel& panel, QObject* parent)
    : QAbstractTableModel(parent), panel_(panel), messages_(panel.messages()) {
    // Sorting here lets put() use a binary search. Messages with equal numbers keep the panel's
    // order, and find() then answers the first of them.
    std::stable_sort(messages_.begin(), messages_.end(), byNumber);
}

int SetPointTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(messages_.size());
}

int SetPointTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SetPointTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const TVyMessage& message = messages_[std::size_t(index.row())];
    const TVyReadWriteTag& item = message.dataItem1();
    // Without a project the cells are shown as in address mode.
    const bool tagNameMode = panel_.project() && panel_.project()->tagNameMode();
    // The address columns come before the role check below because they also answer the tool tip
    // role.
    if (index.column() == ValueAddressColumn) return addressCell(item, tagNameMode, role);
    if (index.column() == DecimalPointAddressColumn) {
        // The address matters only when the PLC controls the decimal point; otherwise the cell
        // stays blank.
        if (!item.options().plcControlledDecimalPoint) return {};
        return addressCell(item.decimalPointAddress(), tagNameMode, role);
    }
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case NumberColumn:
            // Padded with zeros to three digits: 7 shows as 007, 256 as 256.
            return QStringLiteral("%1").arg(message.number(), 3, 10, QLatin1Char('0'));
        case DisplayMethodColumn:
            return QString::fromLatin1(
                kDisplayMethods[std::size_t(displayMethodRow(item.options().accessType))]);
        case DataTypeColumn:
            return QString::fromLatin1(
                kSetPointDataTypes[std::size_t(dataTypeRow(item.valueKind()))].text);
        case DecimalPointColumn:
            return decimalPointColumnText(item);
        default:
            return {};
    }
}

QVariant SetPointTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromLatin1(kHeaders[section]);
}

// The pointer leads into the list, so it must not be used after put() or removeRow(), which can
// move or erase the messages.
const TVyMessage* SetPointTableModel::find(int number) const {
    const int row = rowOf(number);
    return row < 0 ? nullptr : &messages_[std::size_t(row)];
}

int SetPointTableModel::rowOf(int number) const {
    const auto found = std::find_if(messages_.begin(), messages_.end(),
                                    [number](const TVyMessage& m) { return m.number() == number; });
    return found == messages_.end() ? -1 : int(found - messages_.begin());
}

// An existing number is overwritten in place, which keeps the order because the number is the
// same. A new one goes before the first higher number: 5 put into 1, 3, 7 lands in row 2. No
// second sort is needed.
int SetPointTableModel::put(const TVyMessage& message) {
    changed_ = true;
    const int existing = rowOf(message.number());
    if (existing >= 0) {
        messages_[std::size_t(existing)] = message;
        emit dataChanged(index(existing, 0), index(existing, ColumnCount - 1));
        return existing;
    }
    const auto place = std::upper_bound(messages_.begin(), messages_.end(), message, byNumber);
    const int row = int(place - messages_.begin());
    // Qt requires this announcement before the list changes and endInsertRows() after it;
    // otherwise views and selections lose track of the rows.
    beginInsertRows({}, row, row);
    messages_.insert(place, TVyMessage(panel_, message));
    endInsertRows();
    return row;
}

void SetPointTableModel::removeRow(int row) {
    // A row out of range is ignored and does not set the changed flag.
    if (row < 0 || row >= rowCount()) return;
    changed_ = true;
    beginRemoveRows({}, row, row);
    messages_.erase(messages_.begin() + row);
    endRemoveRows();
}

// With messages 1, 2, 3 and 7 and the row of 2 selected, the search starts at 3, finds it used and
// answers 4. Without a selection it starts at 8. It never turns back to lower numbers, so with 256
// in the last row and no selection the answer is nothing, even if there are gaps below.
std::optional<int> SetPointTableModel::pasteNumber(std::optional<int> selectedRow) const {
    int number = 1;
    if (!messages_.empty()) {
        const int row = selectedRow && *selectedRow >= 0 && *selectedRow < rowCount()
                            ? *selectedRow
                            : rowCount() - 1;
        number = messages_[std::size_t(row)].number() + 1;
    }
    while (number <= kMaxMessagesPerPanel && rowOf(number) >= 0) ++number;
    if (number > kMaxMessagesPerPanel) return std::nullopt;
    return number;
}

// Each message is rebuilt for the receiving panel, and the finished list replaces the old one in
// one step. The model keeps its own list. As that is sorted, the front message has the lowest
// number.
void SetPointTableModel::storeInto(TVyPanel& panel) const {
    std::vector<TVyMessage> stored;
    stored.reserve(messages_.size());
    for (const TVyMessage& message : messages_) stored.emplace_back(panel, message);
    panel.messages() = std::move(stored);
    panel.setFirstLocalMessageNumber(messages_.empty() ? 0 : messages_.front().number());
}

}  // namespace kalvo::editors
