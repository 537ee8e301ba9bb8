/*
 * Paints a message row piece by piece, because one row mixes plain text with markers in their own
 * colours. The raw bytes and the number come from the model through its roles, while the size is
 * measured from the display text, so both forms must stay equally wide.
 */
#include "editors/messages/plc_row_delegate.h"

#include <QPainter>

#include "editors/messages/plc_list_model.h"
#include "editors/widgets/marker_colours.h"

namespace kalvo::editors {

void PlcRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const QByteArray raw = index.data(PlcListModel::RawTextRole).toByteArray();
    const int number = index.data(PlcListModel::NumberRole).toInt();

    painter->save();
    const QColor background = selected ? selectedRowBackground() : option.palette.base().color();
    const QColor plain = selected ? selectedRowText() : option.palette.text().color();
    painter->fillRect(option.rect, background);
    painter->setFont(option.font);
    const QFontMetrics metrics(option.font);
    // Half a space on either side; sizeHint allows for the two halves with one whole space.
    const int margin = metrics.horizontalAdvance(QLatin1Char(' ')) / 2;
    const QRect area = option.rect.adjusted(margin, 0, -margin, 0);
    int x = area.left();
    // Moves x on by the width of the piece, so the pieces must be drawn from left to right.
    auto draw = [&](const QString& piece, const QColor& colour) {
        painter->setPen(colour);
        painter->drawText(QRect(x, area.top(), area.right() - x, area.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, piece);
        x += metrics.horizontalAdvance(piece);
    };
    draw(QString::asprintf("%03d: ", number), plain);
    // Runs of plain characters are drawn at once; each marker on its own.
    QString run;
    for (char byte : raw) {
        const auto look = markerLook(static_cast<unsigned char>(byte));
        if (!look) {
            run.append(QChar::fromLatin1(byte));
            continue;
        }
        if (!run.isEmpty()) draw(run, plain);
        run.clear();
        // A marker has a second colour for the selected row, whose background differs.
        draw(QString(QLatin1Char(look->shownAs)), selected ? look->selectedColour : look->colour);
    }
    if (!run.isEmpty()) draw(run, plain);
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(plain, 1, Qt::DotLine));
        // With a pen one pixel wide drawRect reaches one pixel past the given width and height, so
        // the rectangle is reduced to stay inside the row.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

QSize PlcRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QFontMetrics metrics(option.font);
    const QString shown = index.data(Qt::DisplayRole).toString();
    return {metrics.horizontalAdvance(shown) + metrics.horizontalAdvance(QLatin1Char(' ')),
            metrics.height() + 4};
}

}  // namespace kalvo::editors
