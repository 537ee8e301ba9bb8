/*
 * Measures the columns in fitColumns() and lets sizeHint() ask for their sum plus frame, scroll
 * bar and a little room, so fitColumns() has to run once the model is set and filled, and before
 * the hint is used.
 */
#include "app/testrun/plc_table_view.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "app/testrun/plc_table_model.h"

namespace kalvo::app {

void PlcTableView::fitColumns() {
    header()->resizeSections(QHeaderView::ResizeToContents);
    // Ten digits, the largest unsigned 32-bit number, plus three average characters of margin.
    const int widest = fontMetrics().horizontalAdvance(QStringLiteral("4294967295")) +
                       fontMetrics().averageCharWidth() * 3;
    const int value = std::max(header()->sectionSize(PlcTableModel::Value), widest);
    header()->resizeSection(PlcTableModel::Value, value);
    columnsWidth_ = value;
    for (int column = 0; column < PlcTableModel::Value; ++column) {
        columnsWidth_ += header()->sectionSize(column);
    }
    updateGeometry();
}

QSize PlcTableView::sizeHint() const {
    QSize hint = QTreeView::sizeHint();
    const int width = columnsWidth_ + 2 * frameWidth() + verticalScrollBar()->sizeHint().width() +
                      fontMetrics().averageCharWidth();
    hint.setWidth(std::max(hint.width(), width));
    return hint;
}

}  // namespace kalvo::app
