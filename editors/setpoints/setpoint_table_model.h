#pragma once

#include <QAbstractTableModel>
#include <optional>
#include <vector>

#include "model/message.h"

namespace kalvo {
class TVyPanel;
}

namespace kalvo::editors {

// The set-point dialog's own list of the panel's messages, one row per
// message in ascending number order, with the six columns of the table.
// The panel itself is written only when the dialog stores the list.
class SetPointTableModel : public QAbstractTableModel {
  public:
    enum Column {
        NumberColumn,
        DisplayMethodColumn,
        DataTypeColumn,
        DecimalPointColumn,
        ValueAddressColumn,
        DecimalPointAddressColumn,
        ColumnCount
    };

    // A copy of the panel's messages; the panel must outlive the model.
    explicit SetPointTableModel(TVyPanel& panel, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const std::vector<TVyMessage>& messages() const { return messages_; }
    const TVyMessage* find(int number) const;
    int rowOf(int number) const;  // -1 when no message has the number

    // Replaces the message of that number or adds it in its place; answers
    // its row.
    int put(const TVyMessage& message);
    void removeRow(int row);

    // The number a pasted message gets: the first one above the message in
    // `selectedRow` (above the last row without a selection; 1 in an empty
    // table) that no message uses. Nothing when that lies beyond 256.
    std::optional<int> pasteNumber(std::optional<int> selectedRow) const;

    // True once the list differs from what the panel held when opened.
    bool changed() const { return changed_; }

    // The panel takes the list; its start number becomes the lowest message
    // number (0 without messages).
    void storeInto(TVyPanel& panel) const;

  private:
    TVyPanel& panel_;
    std::vector<TVyMessage> messages_;
    bool changed_ = false;
};

}  // namespace kalvo::editors
