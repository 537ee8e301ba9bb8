/*
 * Shows the PLC messages of MessageLists as rows, reading them afresh on each request and keeping
 * no copy. Insertions, removals and re-sorting run through this model, so that views are told
 * before and after the shared list changes.
 */
#include "editors/messages/plc_list_model.h"

#include <QByteArray>

#include "editors/messages/message_texts.h"
#include "editors/messages/shown_text.h"

namespace kalvo::editors {

PlcListModel::PlcListModel(MessageLists& lists, QObject* parent)
    : QAbstractListModel(parent), lists_(lists) {}

int PlcListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : lists_.plcCount();
}

QVariant PlcListModel::data(const QModelIndex& index, int role) const {
    const TVyMessage* message = messageAt(index);
    if (!message) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            // asprintf reads %s as UTF-8, hence toUtf8(); the temporary bytes live until the whole
            // expression is done.
            return QString::asprintf(message_texts::kRowFormat, message->number(),
                                     shownText(message->text()).toUtf8().constData());
        case RawTextRole:
            return QByteArray::fromStdString(message->text());
        case NumberRole:
            return message->number();
        default:
            return {};
    }
}

TVyMessage* PlcListModel::messageAt(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= lists_.plcCount()) return nullptr;
    return &lists_.plcAt(index.row());
}

QModelIndex PlcListModel::indexOf(const TVyMessage* message) const {
    const int row = lists_.plcRowOf(message);
    return row < 0 ? QModelIndex() : index(row);
}

// An equal number lands after those already there: 4 into 1, 4, 6 gets row 2. insertPlc must
// choose the same row, or the views would announce the wrong one.
QModelIndex PlcListModel::insert(MessageLists::Record message) {
    // Where it will land, so the view is told before the list changes.
    int row = 0;
    while (row < lists_.plcCount() && lists_.plcAt(row).number() <= message->number()) ++row;
    beginInsertRows({}, row, row);
    lists_.insertPlc(std::move(message));
    endInsertRows();
    return index(row);
}

MessageLists::Record PlcListModel::take(int row) {
    beginRemoveRows({}, row, row);
    auto taken = lists_.takePlc(row);
    endRemoveRows();
    return taken;
}

void PlcListModel::refresh() {
    emit layoutAboutToBeChanged();
    // Persistent indexes, such as a selection, are tied to their messages before the sort and to
    // the new rows after it, so they follow the message and not the row.
    const QModelIndexList before = persistentIndexList();
    std::vector<const TVyMessage*> held;
    for (const QModelIndex& index : before) held.push_back(messageAt(index));
    lists_.sortPlc();
    QModelIndexList after;
    for (const TVyMessage* message : held) after.append(indexOf(message));
    changePersistentIndexList(before, after);
    emit layoutChanged();
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1));
}

}  // namespace kalvo::editors
