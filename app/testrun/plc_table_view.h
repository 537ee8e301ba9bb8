#pragma once

#include <QTreeView>

namespace kalvo::app {

// The PLC table's view: it asks for the width of its columns rather than a
// tree view's fixed width, so the window opens showing every column.
class PlcTableView : public QTreeView {
    Q_OBJECT
  public:
    using QTreeView::QTreeView;

    // Each column as wide as what it holds, the values as wide as the longest
    // a word can hold, whatever they hold now.
    void fitColumns();
    QSize sizeHint() const override;

  private:
    // The last column stretches with the view: what the columns need.
    int columnsWidth_ = 0;
};

}  // namespace kalvo::app
