#include "editors/system_addresses/system_address_diagram.h"

#include <QPainter>

#include "editors/system_addresses/system_address_texts.h"
#include "editors/widgets/display_painter.h"

namespace kalvo::editors {
namespace {

namespace texts = system_address_texts;

// Canvas geometry, in canvas units.
constexpr QSizeF kCanvas(760, 186);
const QRectF kPlcBox(10, 22, 150, 74);
const QRectF kPanelBody(262, 12, 244, 136);
const QRectF kDisplayArea(284, 24, 212, 88);
const QRectF kMessageList(570, 22, 180, 84);
constexpr double kTextSize = 11;
constexpr double kSmallText = 10;

const QColor kPlcFill(214, 226, 240);
const QColor kPanelFill(70, 74, 82);
const QColor kPaperFill(252, 248, 222);
const QColor kLampColour(240, 160, 20);

}  // namespace

SystemAddressDiagram::SystemAddressDiagram(PANEL_TYPE model, const QString& plcName,
                                           QWidget* parent)
    : DiagramCanvas(kCanvas, parent), model_(model), plcName_(plcName) {
    // Painted text is invisible to a screen reader, so the sentences of the picture are also given
    // as its description.
    setAccessibleName(texts::kDiagramName);
    QStringList description{texts::kValueToLine, texts::kPlcWrites, texts::kMessageShown,
                            texts::kLedIlluminates};
    setAccessibleDescription(description.join(QLatin1Char(' ')));
}

void SystemAddressDiagram::paintCanvas(QPainter& painter) {
    // The PLC and what it does.
    diagram::box(painter, kPlcBox, kPlcFill);
    // The boxes have fixed light fills, so their text is set to black; the palette's text colour
    // may be light in a dark theme. After restore, the captions outside the boxes use the palette
    // colour again.
    painter.save();
    painter.setPen(Qt::black);
    diagram::text(painter, kPlcBox.adjusted(8, 6, -8, -6), texts::kPlc, kTextSize,
                  Qt::AlignLeft | Qt::AlignTop, true);
    diagram::text(painter, kPlcBox.adjusted(8, 22, -8, -4), plcName_, kSmallText);
    painter.restore();
    diagram::text(painter, QRectF(10, 104, kPlcBox.width(), 70), texts::kPlcWrites, kSmallText);

    // The panel: its display with line numbers, and the message lamp.
    diagram::box(painter, kPanelBody, kPanelFill);
    DisplayContent content;
    // At least one entry, because lines[0] is written next and the band height below is divided by
    // the number of lines.
    content.lines.assign(std::max(1, panelModelInfo(model_).displayLines), std::string());
    // The set-point panel's line is too short for the whole name.
    content.lines[0] = panelModelInfo(model_).charactersPerLine >= 20 ? "Programmed Message 4"
                                                                      : "Message 4";
    paintDisplay(painter, kDisplayArea, model_, content);

    const int lines = static_cast<int>(content.lines.size());
    // The largest rectangle with the display's proportions that fits the area. With an aspect of 4
    // it is 212 by 53, and its top lies at 68 - 26.5 = 41.5. The line numbers and arrows take
    // their heights from it, so it has to agree with where paintDisplay puts the picture.
    const QSizeF fitted =
        QSizeF(displayAspect(model_), 1).scaled(kDisplayArea.size(), Qt::KeepAspectRatio);
    const double top = kDisplayArea.center().y() - fitted.height() / 2;
    // The set-point display's one text line sits above its digits, in
    // about its top fifth; a text display divides evenly into its lines.
    const bool setPoint = panelModelInfo(model_).isSetPoint;
    // Text is centred in its band, so 0.44 of the height puts the number at 0.22: in a display 88
    // high the band is 38.7 and its middle 19.4 below the top. Four text lines in a height of 53
    // get 13.25 each.
    const double band = setPoint ? fitted.height() * 0.44 : fitted.height() / lines;
    for (int line = 0; line < lines; ++line) {
        const QRectF number(kPanelBody.left() - 22, top + line * band, 16, band);
        diagram::text(painter, number, QString::number(line + 1), kTextSize,
                      Qt::AlignRight | Qt::AlignVCenter, true);
    }
    // The numbers occupy the strip from 22 to 6 units left of the panel; the arrow tip stops 4
    // units short of it.
    const QPointF firstLine(kPanelBody.left() - 26, top + band / 2);

    // The panel body ends at 148, so the lamp's centre is at 124 and its upper edge at 117, below
    // the display area, which ends at 112.
    const QPointF lampCentre(kPanelBody.left() + 30, kPanelBody.bottom() - 24);
    diagram::lamp(painter, lampCentre, 7, kLampColour, true);
    painter.save();
    // White for the dark panel body only; the caption under the panel needs the widget's own text
    // colour back.
    painter.setPen(Qt::white);
    diagram::text(painter, QRectF(lampCentre.x() + 14, lampCentre.y() - 9, 180, 18),
                  texts::kMessageLight, kSmallText, Qt::AlignLeft | Qt::AlignVCenter);
    painter.restore();
    diagram::text(painter, QRectF(kPanelBody.left(), kPanelBody.bottom() + 6, kPanelBody.width(), 40),
                  texts::kLedIlluminates, kSmallText, Qt::AlignHCenter | Qt::AlignTop);

    // The PLC's value goes to line 1.
    diagram::arrow(painter, QPointF(kPlcBox.right(), firstLine.y()), firstLine);
    // Under the arrow: line 1 sits high on a four-line display.
    diagram::text(painter, QRectF(kPlcBox.right() + 4, firstLine.y() + 4, 94, 44),
                  texts::kValueToLine, kSmallText, Qt::AlignHCenter | Qt::AlignTop);

    // The programmed messages; number 4 goes to line 1.
    diagram::box(painter, kMessageList, kPaperFill);
    painter.save();
    painter.setPen(Qt::black);
    // Less a margin of 4 at top and bottom, the list has 76 units for four rows, 19 each.
    const double row = (kMessageList.height() - 8) / 4;
    for (int i = 0; i < 4; ++i) {
        const QRectF rowBox(kMessageList.left() + 4, kMessageList.top() + 4 + i * row,
                            kMessageList.width() - 8, row);
        diagram::text(painter, rowBox, texts::kProgrammedMessages[i], kSmallText,
                      Qt::AlignLeft | Qt::AlignVCenter, i == 3);
    }
    painter.restore();
    // The middle of the fourth row: 22 + 4 + 3.5 * 19 = 92.5. It has to follow the row layout
    // above, or the arrow would start beside another message than the one in bold.
    const double messageFour = kMessageList.top() + 4 + 3.5 * row;
    diagram::arrow(painter, QPointF(kMessageList.left(), messageFour),
                   QPointF(kPanelBody.right() + 2, firstLine.y()));
    diagram::text(painter, QRectF(kMessageList.left(), kMessageList.bottom() + 8,
                                  kMessageList.width(), 40),
                  texts::kMessageShown, kSmallText, Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace kalvo::editors
