#pragma once

#include <QAbstractListModel>

#include "editors/messages/message_lists.h"

namespace kalvo::editors {

// The PLC messages as list rows "%03d: %s". The display text shows markers
// as digits (what a screen reader reads); the delegate draws them coloured
// from the raw text.
class PlcListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    enum Role { RawTextRole = Qt::UserRole + 1, NumberRole };

    PlcListModel(MessageLists& lists, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    TVyMessage* messageAt(const QModelIndex& index) const;
    QModelIndex indexOf(const TVyMessage* message) const;

    // Structural changes go through here so that views follow.
    QModelIndex insert(MessageLists::Record message);
    MessageLists::Record take(int row);
    // After a number or a text changed.
    void refresh();

    // Around MessageLists::restore: the views let go of every row.
    void aboutToRestore() { beginResetModel(); }
    void restored() { endResetModel(); }

  private:
    MessageLists& lists_;
};

}  // namespace kalvo::editors
