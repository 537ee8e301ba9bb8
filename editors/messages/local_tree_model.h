#pragma once

#include <QAbstractItemModel>
#include <QIcon>

#include "editors/messages/message_lists.h"

namespace kalvo::editors {

// The local tree over the flat pre-order list: the root "Local Messages",
// folders and messages with their own icons, markers shown as digits.
class LocalTreeModel : public QAbstractItemModel {
    Q_OBJECT
  public:
    LocalTreeModel(MessageLists& lists, QObject* parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // -1 for an invalid index.
    int flatOf(const QModelIndex& index) const;
    QModelIndex indexOfFlat(int flat) const;
    QModelIndex rootIndex() const { return indexOfFlat(0); }

    QModelIndex addChild(int parentFlat, MessageLists::Record message);
    QModelIndex insertBefore(int flat, MessageLists::Record message);
    void removeSubtree(int flat);
    // After an entry's text changed.
    void refresh(int flat);

    // Around MessageLists::restore: the views let go of every row.
    void aboutToRestore() { beginResetModel(); }
    void restored() { endResetModel(); }

  private:
    MessageLists& lists_;
    QIcon folderIcon_;
    QIcon messageIcon_;
};

}  // namespace kalvo::editors
