#pragma once

#include <QString>
#include <vector>

class QPainter;
class QRectF;

namespace kalvo {
class TVyPanel;
class TVyProject;
}  // namespace kalvo

namespace kalvo::report {

class ReportCanvas;

struct HeaderField {
    QString label;
    QString value;
};

// The fields of the header page in their order, with the model's rules:
// the panel type of a single-panel system, the button and LED words, the
// line registers in use, the PLC, and the password register and annunciator
// word of the keypad panel. `panel` may be null (a project without panels).
std::vector<HeaderField> headerFields(const TVyProject& project, const TVyPanel* panel,
                                      const QString& documentTitle);

// The five "F%d:" / "LED %d:" lines; empty for the set-point panel.
struct ButtonLedLine {
    QString buttonLabel;
    QString buttonAction;
    QString ledLabel;
    QString ledControl;
};
std::vector<ButtonLedLine> buttonLedLines(const TVyPanel* panel);

// Draws the title box, the fields and the button and LED information inside
// `frame` (units).
void drawHeaderPage(ReportCanvas& canvas, const QRectF& frame, const TVyProject& project,
                    const TVyPanel* panel, const QString& documentTitle);

}  // namespace kalvo::report
