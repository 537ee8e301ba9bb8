#pragma once

#include <QStyledItemDelegate>

namespace kalvo::editors {

// Draws a PLC list row: the number and the text in the list's fixed-pitch
// font, each marker as its digit in the marker's colour, and a selected row
// in dark blue with pale yellow text and the marker colours for selected rows.
class PlcRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace kalvo::editors
