/*
 * Presents a flat list of records as a tree to Qt's views. An index stores the pointer of its
 * record, and flatOf and indexOfFlat translate between that pointer and the record's place in the
 * list. Parents, rows and child counts are asked from the shared MessageLists, so a change of
 * structure has to be announced through this model before the list itself changes.
 */
#include "editors/messages/local_tree_model.h"

#include <QApplication>
#include <QStyle>

#include "editors/messages/shown_text.h"

namespace kalvo::editors {

LocalTreeModel::LocalTreeModel(MessageLists& lists, QObject* parent)
    : QAbstractItemModel(parent),
      lists_(lists),
      folderIcon_(QApplication::style()->standardIcon(QStyle::SP_DirIcon)),
      messageIcon_(QApplication::style()->standardIcon(QStyle::SP_FileIcon)) {}

// An index carries its record, which keeps its address while entries come
// and go around it (views hold persistent indexes across those changes).
QModelIndex LocalTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0) return {};
    // The invisible parent has one child, the root at flat place 0. Other entries are found
    // through childAt, where a negative answer means that there is no such row.
    if (!parent.isValid()) return row == 0 ? indexOfFlat(0) : QModelIndex();
    const int flat = lists_.childAt(flatOf(parent), row);
    return flat < 0 ? QModelIndex() : createIndex(row, 0, lists_.localAt(flat).message.get());
}

QModelIndex LocalTreeModel::parent(const QModelIndex& child) const {
    const int flat = flatOf(child);
    // The root at 0 and an invalid index at -1 both have no parent.
    if (flat <= 0) return {};
    return indexOfFlat(lists_.parentOf(flat));
}

int LocalTreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return 1;
    if (parent.column() != 0) return 0;
    return lists_.childCount(flatOf(parent));
}

int LocalTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant LocalTreeModel::data(const QModelIndex& index, int role) const {
    const int flat = flatOf(index);
    if (flat < 0) return {};
    const TVyMessage& message = *lists_.localAt(flat).message;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return shownText(message.text());
        case Qt::DecorationRole:
            return message.isFolder() ? folderIcon_ : messageIcon_;
        default:
            return {};
    }
}

int LocalTreeModel::flatOf(const QModelIndex& index) const {
    if (!index.isValid()) return -1;
    return lists_.flatIndexOf(static_cast<const TVyMessage*>(index.internalPointer()));
}

QModelIndex LocalTreeModel::indexOfFlat(int flat) const {
    if (flat < 0 || flat >= lists_.localSize()) return {};
    return createIndex(lists_.rowOf(flat), 0, lists_.localAt(flat).message.get());
}

QModelIndex LocalTreeModel::addChild(int parentFlat, MessageLists::Record message) {
    // Parent and row are worked out while the list is unchanged, because beginInsertRows needs the
    // row the new entry will get: after three children that is row 3.
    const QModelIndex parentIndex = indexOfFlat(parentFlat);
    const int row = lists_.childCount(parentFlat);
    beginInsertRows(parentIndex, row, row);
    const int flat = lists_.addChild(parentFlat, std::move(message));
    endInsertRows();
    return indexOfFlat(flat);
}

QModelIndex LocalTreeModel::insertBefore(int flat, MessageLists::Record message) {
    const QModelIndex parentIndex = indexOfFlat(lists_.parentOf(flat));
    const int row = lists_.rowOf(flat);
    beginInsertRows(parentIndex, row, row);
    const int inserted = lists_.insertBefore(flat, std::move(message));
    endInsertRows();
    return indexOfFlat(inserted);
}

void LocalTreeModel::removeSubtree(int flat) {
    // The root cannot be removed, and -1 for no entry does nothing. One row is announced even for
    // a folder, since its children go with it.
    if (flat <= 0) return;
    const QModelIndex parentIndex = indexOfFlat(lists_.parentOf(flat));
    const int row = lists_.rowOf(flat);
    beginRemoveRows(parentIndex, row, row);
    lists_.removeSubtree(flat);
    endRemoveRows();
}

void LocalTreeModel::refresh(int flat) {
    const QModelIndex changed = indexOfFlat(flat);
    if (changed.isValid()) emit dataChanged(changed, changed);
}

}  // namespace kalvo::editors
