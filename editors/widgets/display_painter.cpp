/*
 * Paints a picture of a panel's display into a rectangle of any size. Sizes are kept in
 * millimetres, summed into a natural size, fitted into the area and turned into one scale factor
 * that all later measures are multiplied by. paintDisplay() chooses between the plain text display
 * and the set-point display, and both draw their characters and caret with the same helpers. The
 * size functions use the same geometry as the painting, so a widget laid out by displayAspect()
 * fits the picture without empty borders.
 */
#include "editors/widgets/display_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "editors/widgets/marker_colours.h"
#include "editors/widgets/seven_segment.h"

using kalvo::panel_model::VyDuoL;
using kalvo::panel_model::VySP;

namespace kalvo::editors {
namespace {

// Character cell and margins on the panel, in millimetres.
struct DisplayGeometry {
    int lines;
    int columns;
    double cellWidth;
    double cellHeight;
    double gap;     // between cells
    double margin;  // glass around the cells
};

constexpr int kSetPointDigits = 8;
constexpr int kSetPointTextColumns = 16;

DisplayGeometry textGeometry(PANEL_TYPE model) {
    const PanelModelInfo& info = panelModelInfo(model);
    // At least one line and one column, so the natural size stays above zero and the divisions by
    // it in the scale and the aspect are defined.
    const int lines = std::max(1, info.displayLines);
    const int columns = std::max(1, info.charactersPerLine);
    if (model == VyDuoL) return {lines, columns, 4.8, 9.7, 0.5, 3.0};
    return {lines, columns, 2.95, 5.55, 0.45, 2.4};
}

// The set-point panel: a 16-character line over eight large digits.
struct SetPointGeometry {
    // One line of 5.55 mm cells with 2.4 mm of glass above and below, 10.35 mm in all.
    // paintSetPointDisplay() repeats these two numbers, so change them together.
    double textHeight = 5.55 + 2 * 2.4;
    double digitHeight = 16.0;
    double digitWidth = 10.5;
    double gap = 2.5;
    // 8 * 10.5 + 2 * 2.5 = 89 mm.
    double width() const { return kSetPointDigits * digitWidth + 2 * gap; }
    // Three gaps: above the text, between text and digits, and below the digits. 10.35 + 16 + 7.5
    // = 33.85 mm.
    double height() const { return textHeight + digitHeight + 3 * gap; }
};

QSizeF textNaturalSize(const DisplayGeometry& g) {
    // Each cell brings a gap with it, and the one after the last cell is taken off again. For 20
    // columns of 2.95 mm: 20 * 3.4 - 0.45 + 4.8 = 72.35 mm.
    return {g.columns * (g.cellWidth + g.gap) - g.gap + 2 * g.margin,
            g.lines * (g.cellHeight + g.gap) - g.gap + 2 * g.margin};
}

// `natural` scaled to fit `area`, centred.
QRectF fitted(const QRectF& area, const QSizeF& natural) {
    const QSizeF size = natural.scaled(area.size(), Qt::KeepAspectRatio);
    return QRectF(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2,
                  size.width(), size.height());
}

const QColor kGlass(214, 226, 186);
const QColor kGlassEdge(180, 196, 146);
const QColor kCellBackdrop(204, 217, 172);
const QColor kInk(28, 38, 20);

void paintGlass(QPainter& painter, const QRectF& rect, double radius) {
    QLinearGradient shade(rect.topLeft(), rect.bottomLeft());
    shade.setColorAt(0, kGlass.lighter(104));
    shade.setColorAt(1, kGlass.darker(104));
    painter.setPen(QPen(kGlassEdge, std::max(1.0, radius * 0.3)));
    painter.setBrush(shade);
    painter.drawRoundedRect(rect, radius, radius);
}

QFont cellFont(double cellHeight) {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    // Qt wants a pixel size above zero, hence the lower limit for very small pictures. The
    // fraction is cut off: a cell 22.2 high gives 19.09 and so a font of 19.
    font.setPixelSize(std::max(1, static_cast<int>(cellHeight * 0.86)));
    return font;
}

// Draws one line of characters into consecutive cells starting at `origin`.
// Marker bytes become sample digits in their item's colour (1, 2, 3 ... per
// item, so the number of positions is visible) and the decimal point ".".
void paintCharacters(QPainter& painter, const std::string& text, QPointF origin, double cellWidth,
                     double cellHeight, double gap, int columns) {
    const QFont font = cellFont(cellHeight);
    painter.setFont(font);
    // One counter per data item. They are local to the call, so sample digits start again at 1 on
    // each line.
    int sample[3] = {0, 0, 0};
    for (int column = 0; column < columns; ++column) {
        const QRectF cell(origin.x() + column * (cellWidth + gap), origin.y(), cellWidth, cellHeight);
        // Filled before the length check, so cells beyond the end of a short text still show as
        // empty cells. Text longer than `columns` is cut off.
        painter.fillRect(cell, kCellBackdrop);
        if (column >= static_cast<int>(text.size())) continue;
        const auto byte = static_cast<unsigned char>(text[static_cast<std::size_t>(column)]);
        QString glyph = QString(QChar(QLatin1Char(static_cast<char>(byte))));
        QColor ink = kInk;
        if (const auto look = markerLook(byte)) {
            ink = look->colour;
            if (byte == 0xFC) {
                glyph = QStringLiteral(".");
            } else {
                // 0xFF is item 0, 0xFE item 1 and 0xFD item 2. The index fits `sample` only as
                // long as markerLook() accepts no byte below 0xFC.
                const int item = 0xFF - byte;  // 0, 1, 2
                // Counts 1 to 9 and then starts at 1 again, never showing 0: the tenth position of
                // an item is drawn as "1".
                glyph = QString::number(sample[item]++ % 9 + 1);
            }
            painter.fillRect(cell, kCellBackdrop.lighter(112));
        }
        painter.setPen(ink);
        painter.drawText(cell, Qt::AlignCenter, glyph);
    }
}

void paintCaret(QPainter& painter, QPointF lineOrigin, int column, double cellWidth,
                double cellHeight, double gap) {
    // The middle of the gap before `column`. Column 0 falls half a gap left of the first cell, and
    // a column equal to the number of cells falls just after the last one.
    const double x = lineOrigin.x() + column * (cellWidth + gap) - gap / 2;
    painter.setPen(QPen(kInk, std::max(1.0, gap * 0.8)));
    painter.drawLine(QPointF(x, lineOrigin.y() - cellHeight * 0.05),
                     QPointF(x, lineOrigin.y() + cellHeight * 1.05));
}

void paintTextDisplay(QPainter& painter, const QRectF& area, PANEL_TYPE model,
                      const DisplayContent& content) {
    const DisplayGeometry g = textGeometry(model);
    const QSizeF natural = textNaturalSize(g);
    const QRectF rect = fitted(area, natural);
    // fitted() keeps the aspect, so the ratio of the widths serves for heights as well.
    const double scale = rect.width() / natural.width();
    paintGlass(painter, rect, g.margin * scale * 0.6);
    const double cellW = g.cellWidth * scale, cellH = g.cellHeight * scale, gap = g.gap * scale;
    for (int line = 0; line < g.lines; ++line) {
        const QPointF origin(rect.left() + g.margin * scale,
                             rect.top() + g.margin * scale + line * (cellH + gap));
        const std::string text =
            line < static_cast<int>(content.lines.size()) ? content.lines[static_cast<std::size_t>(line)]
                                                         : std::string();
        paintCharacters(painter, text, origin, cellW, cellH, gap, g.columns);
        // A caretLine of -1 matches no line. A caret column beyond the display is held just after
        // the last cell.
        if (line == content.caretLine && content.caretColumn >= 0)
            paintCaret(painter, origin, std::min(content.caretColumn, g.columns), cellW, cellH, gap);
    }
}

// The value field right-aligned in eight digit cells; a "." lights the point
// of the digit before it.
void paintSetPointDigits(QPainter& painter, const QRectF& field, const QString& value) {
    // One digit position; the point belongs to the digit it follows and takes no cell of its own.
    struct Cell {
        char glyph = ' ';
        bool point = false;
    };
    std::vector<Cell> cells;
    for (QChar c : value) {
        // "12.5" becomes three cells: 1, 2 with its point lit, and 5. A point with no digit before
        // it is dropped.
        if (c == u'.' && !cells.empty()) {
            cells.back().point = true;
        } else if (c != u'.') {
            cells.push_back({static_cast<char>(c.toLatin1()), false});
        }
    }
    // Too long a value loses its leading characters. This has to come before the padding, whose
    // unsigned count would otherwise wrap round to a huge number.
    if (cells.size() > kSetPointDigits) cells.erase(cells.begin(), cells.end() - kSetPointDigits);
    // Blank cells in front push the value to the right: "12.5" gets five of them.
    cells.insert(cells.begin(), kSetPointDigits - cells.size(), Cell{});
    const double width = field.width() / kSetPointDigits;
    const QColor lit(255, 40, 30), dark(70, 12, 10);
    for (int i = 0; i < kSetPointDigits; ++i) {
        const QRectF cell(field.left() + i * width, field.top(), width, field.height());
        paintSevenSegment(painter, cell, cells[static_cast<std::size_t>(i)].glyph,
                          cells[static_cast<std::size_t>(i)].point, lit, dark);
    }
}

void paintSetPointDisplay(QPainter& painter, const QRectF& area, const DisplayContent& content) {
    const SetPointGeometry g;
    const QSizeF natural(g.width(), g.height());
    const QRectF rect = fitted(area, natural);
    const double scale = rect.width() / natural.width();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(16, 16, 18));
    painter.drawRoundedRect(rect, g.gap * scale, g.gap * scale);

    const QRectF textRect(rect.left() + g.gap * scale, rect.top() + g.gap * scale,
                          rect.width() - 2 * g.gap * scale, g.textHeight * scale);
    paintGlass(painter, textRect, g.gap * scale * 0.5);
    const double gap = 0.45 * scale;
    // Solves 16 cells plus 15 gaps = inner width for the cell width, so the line fills the glass.
    // At scale 1 the glass is 84 mm wide, which gives (84 - 4.8 + 0.45) / 16 - 0.45, about 4.53
    // mm.
    const double cellW = (textRect.width() - 2 * 2.4 * scale + gap) / kSetPointTextColumns - gap;
    const double cellH = 5.55 * scale;
    const QPointF origin(textRect.left() + 2.4 * scale, textRect.top() + 2.4 * scale);
    // Only the first line is shown here; further lines, and a caret on them, are ignored.
    const std::string text = content.lines.empty() ? std::string() : content.lines.front();
    paintCharacters(painter, text, origin, cellW, cellH, gap, kSetPointTextColumns);
    if (content.caretLine == 0 && content.caretColumn >= 0)
        paintCaret(painter, origin, std::min(content.caretColumn, kSetPointTextColumns), cellW, cellH,
                   gap);

    const QRectF digits(rect.left() + g.gap * scale, textRect.bottom() + g.gap * scale,
                        rect.width() - 2 * g.gap * scale, g.digitHeight * scale);
    paintSetPointDigits(painter, digits, content.setPointValue);
}

}  // namespace

QSizeF displayNaturalSize(PANEL_TYPE model) {
    if (model == VySP) {
        const SetPointGeometry g;
        return {g.width(), g.height()};
    }
    return textNaturalSize(textGeometry(model));
}

double displayAspect(PANEL_TYPE model) {
    const QSizeF size = displayNaturalSize(model);
    return size.width() / size.height();
}

void paintDisplay(QPainter& painter, const QRectF& area, PANEL_TYPE model,
                  const DisplayContent& content) {
    // The helpers change pen, brush, font and render hints; saving and restoring keeps that from
    // the caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (model == VySP) {
        paintSetPointDisplay(painter, area, content);
    } else {
        paintTextDisplay(painter, area, model, content);
    }
    painter.restore();
}

}  // namespace kalvo::editors
