/*
 * Collects what is known of a project and panel as label and value texts and draws them as a
 * titled page. The two collecting functions use no painter, so the rules on which rows a panel
 * gets stay apart from the layout. drawHeaderPage calls both, measures the texts to place its
 * columns and moves one baseline down the page. A null panel is allowed throughout, but the canvas
 * must have begun painting.
 */
#include "report/header_page.h"

#include <QPagedPaintDevice>
#include <QRectF>
#include <algorithm>
#include <iterator>

#include "model/panel.h"
#include "model/project.h"
#include "report/report_canvas.h"
#include "report/report_texts.h"

namespace kalvo::report {
namespace {

namespace texts = report_texts;

// Geometry of the header page, in hundredths of an inch.
constexpr int kTitleInset = 30;
// Measured from the frame's top, not the box's: the title box runs from 30 to 100, so it is 70
// units high. The field baselines count on from here.
constexpr int kTitleBottom = 100;
constexpr int kFieldPitch = 30;
constexpr int kFieldIndent = 30;
constexpr int kLabelGap = 20;
constexpr int kButtonSectionGap = 200;
constexpr int kButtonValueOffset = 80;
constexpr int kLedColumnGap = 60;

QString latin1(const std::string& text) {
    return QString::fromLatin1(text);
}

// An index outside the table, negative ones included, gives an empty string, so the row keeps its
// label and shows a blank value.
QString nameOf(const auto& names, std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(std::size(names))) return {};
    return QString(names[index]);
}

}  // namespace

std::vector<HeaderField> headerFields(const TVyProject& project, const TVyPanel* panel,
                                      const QString& documentTitle) {
    std::vector<HeaderField> fields;
    fields.push_back({texts::kFileName, documentTitle});
    fields.push_back({texts::kSystemType, project.isMultiPanel() ? texts::kMultiplePanelSystem
                                                                 : texts::kSinglePanelSystem});
    if (panel && !project.isMultiPanel()) {
        fields.push_back({texts::kPanelType, latin1(panel->modelName())});
    } else if (panel) {
        // The port goes in first and the model name last, so a percent sign in the name is not
        // taken for a place marker.
        fields.push_back(
            {texts::kPanelOfSystem,
             QString(texts::kPanelOnPort).arg(panel->port()).arg(latin1(panel->modelName()))});
    }
    if (panel && !panel->isSetPointModel()) {
        fields.push_back({texts::kButtonWord, latin1(panel->buttonsLeds().buttonWord().address())});
        fields.push_back({texts::kLedWord, latin1(panel->buttonsLeds().ledWord().address())});
    }
    if (panel) {
        // The cap keeps `line` below kLineRegisterCount however many lines the display reports.
        // Entry 0 is labelled 1, entry 1 is labelled 2.
        const int lines = std::min<int>(panel->displayLines(), kLineRegisterCount);
        for (int line = 0; line < lines; ++line) {
            fields.push_back({QString(texts::kLineRegister).arg(line + 1),
                              latin1(panel->lineRegisters()[line].address())});
        }
    }
    fields.push_back({texts::kPlcType, latin1(project.plc().name)});
    if (panel && panel->model() == panel_model::VyDuoP) {
        fields.push_back(
            {texts::kPasswordRegister, latin1(panel->plcPasswordRegister().address())});
        fields.push_back({texts::kAnnunciatorWord, latin1(panel->annunciatorWord().address())});
    }
    return fields;
}

std::vector<ButtonLedLine> buttonLedLines(const TVyPanel* panel) {
    std::vector<ButtonLedLine> lines;
    // Without lines, drawHeaderPage stops after the fields and leaves out the section's heading
    // too.
    if (!panel || panel->isSetPointModel()) return lines;
    const TVyButtonsLeds& buttons = panel->buttonsLeds();
    for (int i = 0; i < TVyButtonsLeds::kCount; ++i) {
        lines.push_back({QString(texts::kButtonLabel).arg(i + 1),
                         nameOf(texts::kButtonActions, buttons.buttonAction()[i]),
                         QString(texts::kLedLabel).arg(i + 1),
                         nameOf(texts::kLedControls, buttons.ledControl()[i])});
    }
    return lines;
}

void drawHeaderPage(ReportCanvas& canvas, const QRectF& frame, const TVyProject& project,
                    const TVyPanel* panel, const QString& documentTitle) {
    QPainter& painter = canvas.painter();
    const QFont titleFont = canvas.font(12, true);
    const QFont textFont = canvas.font(9);
    const QFont headingFont = canvas.font(9, true);

    const QRectF titleBox(QPointF(frame.left() + kTitleInset, frame.top() + kTitleInset),
                          QPointF(frame.right() - kTitleInset, frame.top() + kTitleBottom));
    painter.setPen(Qt::black);
    painter.setBrush(QColor(224, 224, 224));
    painter.drawRect(titleBox);
    // The painter belongs to the canvas and outlives this call; a brush left set would fill later
    // shapes grey.
    painter.setBrush(Qt::NoBrush);
    canvas.drawText(titleFont, titleBox, Qt::AlignCenter, texts::kTitle);

    // Values line up in one column after the widest label.
    const auto fields = headerFields(project, panel, documentTitle);
    // If the widest label takes 110 units, values start at 30 + 110 + 20 = 160 from the frame's
    // left edge.
    qreal labelWidth = 0;
    for (const HeaderField& field : fields) {
        labelWidth = std::max(labelWidth, canvas.advance(textFont, field.label));
    }
    const qreal labelX = frame.left() + kFieldIndent;
    const qreal valueX = labelX + labelWidth + kLabelGap;
    qreal baseline = frame.top() + kTitleBottom;
    for (const HeaderField& field : fields) {
        baseline += kFieldPitch;
        canvas.drawText(textFont, QPointF(labelX, baseline), field.label);
        canvas.drawText(textFont, QPointF(valueX, baseline), field.value);
    }

    const auto buttonLines = buttonLedLines(panel);
    if (buttonLines.empty()) return;
    // After six fields the baseline is 100 + 6 * 30 = 280 below the frame's top, so the heading
    // lands at 480 and the first button line at 510.
    baseline += kButtonSectionGap;
    canvas.drawText(headingFont, QPointF(labelX, baseline), texts::kButtonLedHeading);
    qreal actionWidth = 0;
    for (const ButtonLedLine& line : buttonLines) {
        actionWidth = std::max(actionWidth, canvas.advance(textFont, line.buttonAction));
    }
    const qreal buttonValueX = labelX + kButtonValueOffset;
    // With a widest action of 150 units, LED labels start 80 + 150 + 60 = 290 right of labelX, and
    // their controls at 370.
    const qreal ledX = buttonValueX + actionWidth + kLedColumnGap;
    for (const ButtonLedLine& line : buttonLines) {
        baseline += kFieldPitch;
        canvas.drawText(textFont, QPointF(labelX, baseline), line.buttonLabel);
        canvas.drawText(textFont, QPointF(buttonValueX, baseline), line.buttonAction);
        canvas.drawText(textFont, QPointF(ledX, baseline), line.ledLabel);
        canvas.drawText(textFont, QPointF(ledX + kButtonValueOffset, baseline), line.ledControl);
    }
}

}  // namespace kalvo::report
