/*
 * Paints the explanation of the PLC release bits: two rows of five bit cells joined by arrows on
 * the left and a note on the right. All positions are in the units of kCanvas, which the
 * constructor hands to the base class. bitRow() and the arrow loop in paintCanvas() work out the
 * cell positions separately from the same constants, so a change to the spacing formula must be
 * made in both. The constructor also gives the painted texts as an accessible description, because
 * a screen reader cannot read a picture.
 */
#include "editors/keys_leds/release_bits_diagram.h"

#include <QPainter>

#include "editors/keys_leds/keys_leds_texts.h"

namespace kalvo::editors {
namespace {

namespace texts = keys_leds_texts;

constexpr QSizeF kCanvas(700, 172);
constexpr double kTextSize = 11;
constexpr double kSmallText = 10;
constexpr double kCellWidth = 56;
constexpr double kCellHeight = 34;
constexpr double kCellGap = 6;
constexpr double kBitsLeft = 14;

const QColor kPlcFill(214, 226, 240);
const QColor kPanelFill(226, 238, 214);
const QColor kNoteFill(252, 248, 222);

// One row of five bit cells: a name over its bit number.
void bitRow(QPainter& painter, double top, const std::array<QString, 5>& names,
            const QColor& fill) {
    for (int i = 0; i < 5; ++i) {
        // Cells start every 56 + 6 = 62 units, at 14, 76, 138, 200 and 262, so the last one ends
        // at 318.
        const QRectF cell(kBitsLeft + i * (kCellWidth + kCellGap), top, kCellWidth, kCellHeight);
        diagram::box(painter, cell, fill);
        // The saved state limits the black pen to this cell's two texts.
        painter.save();
        painter.setPen(Qt::black);
        // The cell is split at half its height of 34: the name gets 3 to 17 from the top, the bit
        // number 17 to 32.
        diagram::text(painter, cell.adjusted(0, 3, 0, -kCellHeight / 2), names[i], kSmallText,
                      Qt::AlignHCenter | Qt::AlignTop, true);
        diagram::text(painter, cell.adjusted(0, kCellHeight / 2, 0, -2), texts::kHighBits[i],
                      kSmallText, Qt::AlignHCenter | Qt::AlignTop);
        painter.restore();
    }
}

}  // namespace

ReleaseBitsDiagram::ReleaseBitsDiagram(QWidget* parent) : DiagramCanvas(kCanvas, parent) {
    setAccessibleName(texts::kDiagramName);
    // Joined in the order the texts are painted; a text added to the picture belongs here too.
    setAccessibleDescription(
        QStringList{texts::kReleaseBits, texts::kAcknowledgeBits, texts::kAlternate,
                    texts::kTwoMethods, texts::kAcknowledgeNote}
            .join(QLatin1Char(' ')));
}

void ReleaseBitsDiagram::paintCanvas(QPainter& painter) {
    // 5 * 56 + 4 * 6 = 304, the width from the first cell's left edge to the last cell's right
    // edge.
    const double rowWidth = 5 * kCellWidth + 4 * kCellGap;

    // The PLC sets a release bit; the panel answers on the same bit of its word.
    diagram::text(painter, QRectF(kBitsLeft, 6, rowWidth, 18), texts::kReleaseBits, kTextSize,
                  Qt::AlignLeft | Qt::AlignTop, true);
    bitRow(painter, 26, texts::kReleases, kPlcFill);
    for (int i = 0; i < 5; ++i) {
        // The middle of cell i: 14 + 28 = 42 for the first, 104 for the second.
        const double x = kBitsLeft + i * (kCellWidth + kCellGap) + kCellWidth / 2;
        // Runs from 26 + 34 + 2 = 62 down to 94, which leaves 2 units free to the row above and to
        // the one starting at 96.
        diagram::arrow(painter, QPointF(x, 26 + kCellHeight + 2), QPointF(x, 94));
    }
    bitRow(painter, 96, texts::kAcknowledges, kPanelFill);
    diagram::text(painter, QRectF(kBitsLeft, 96 + kCellHeight + 6, rowWidth, 36),
                  texts::kAcknowledgeBits, kTextSize, Qt::AlignLeft | Qt::AlignTop, true);

    // What "Alternate with release" means to the operator.
    const QRectF note(kBitsLeft + rowWidth + 30, 6, kCanvas.width() - rowWidth - 58, 160);
    diagram::box(painter, note, kNoteFill);
    painter.save();
    painter.setPen(Qt::black);
    const QRectF inside = note.adjusted(10, 8, -10, -8);
    diagram::text(painter, QRectF(inside.left(), inside.top(), inside.width(), 34), texts::kAlternate,
                  kTextSize, Qt::AlignLeft | Qt::AlignTop, true);
    diagram::text(painter, QRectF(inside.left(), inside.top() + 36, inside.width(), 72),
                  texts::kTwoMethods, kSmallText);
    diagram::text(painter, QRectF(inside.left(), inside.top() + 106, inside.width(), 40),
                  texts::kAcknowledgeNote, kSmallText);
    painter.restore();
}

}  // namespace kalvo::editors
