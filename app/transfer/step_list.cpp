/*
 * Lays out one row per step, its mark in column 0 and its name in column 1, and keeps both widgets
 * in rows_. No separate state is stored: whether a step has begun, is done or is shown is read
 * back from the enabled and hidden flags of its widgets. A step number is the position of its name
 * in the constructor's list, and a number outside the list makes rows_.at() throw
 * std::out_of_range.
 */
#include "app/transfer/step_list.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "app/transfer/transfer_texts.h"

namespace kalvo::app {

// A drawn tick, so it looks the same with every font.
class StepList::CheckMark : public QWidget {
  public:
    explicit CheckMark(QWidget* parent) : QWidget(parent) {
        const int side = fontMetrics().height();
        setFixedSize(side, side);
        QSizePolicy keep = sizePolicy();
        // A hidden mark keeps its cell, so the names do not jump sideways when the first tick
        // appears.
        keep.setRetainSizeWhenHidden(true);
        setSizePolicy(keep);
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
        QPainterPath tick;
        // With a side of 16 the box runs from 2 to 14, so the tick goes from (2, 8.6) down to
        // (6.56, 14) and up to (14, 2), with a pen 2 wide.
        tick.moveTo(box.left(), box.top() + box.height() * 0.55);
        tick.lineTo(box.left() + box.width() * 0.38, box.bottom());
        tick.lineTo(box.right(), box.top());
        painter.setPen(QPen(QColor(0x1e, 0x8a, 0x3c), std::max(2.0, box.width() / 6),
                            Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
    }
};

StepList::StepList(const std::vector<const char*>& names, QWidget* parent) : QWidget(parent) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setColumnStretch(1, 1);
    layout->setHorizontalSpacing(8);
    for (const char* name : names) {
        Row row{new CheckMark(this), new QLabel(name, this)};
        row.label->setEnabled(false);
        // Taken before push_back, so the grid row equals the step's index in rows_.
        const int at = static_cast<int>(rows_.size());
        layout->addWidget(row.mark, at, 0);
        layout->addWidget(row.label, at, 1);
        rows_.push_back(row);
    }
}

void StepList::begin(int step) { rows_.at(step).label->setEnabled(true); }

void StepList::markDone(int step) {
    Row& row = rows_.at(step);
    // The tick is only painted, so a screen reader needs this text, the step's name followed by
    // "done".
    row.mark->setAccessibleName(row.label->text() + QStringLiteral(" ") +
                                transfer_texts::kStepDone);
    row.mark->show();
}

void StepList::rename(int step, const char* name) { rows_.at(step).label->setText(name); }

void StepList::hideStep(int step) {
    Row& row = rows_.at(step);
    // A hidden step gives its place to the ones below it.
    QSizePolicy gone = row.mark->sizePolicy();
    gone.setRetainSizeWhenHidden(false);
    row.mark->setSizePolicy(gone);
    row.mark->hide();
    row.label->hide();
}

bool StepList::isBegun(int step) const { return rows_.at(step).label->isEnabled(); }
// isHidden() tells only whether the mark itself was hidden, so the answer also holds while the
// window is not on screen. After hideStep() a step no longer counts as done.
bool StepList::isDone(int step) const { return !rows_.at(step).mark->isHidden(); }
bool StepList::isShown(int step) const { return !rows_.at(step).label->isHidden(); }
QString StepList::name(int step) const { return rows_.at(step).label->text(); }

}  // namespace kalvo::app
