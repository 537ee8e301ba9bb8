#include "editors/messages/message_preview.h"

#include <QPainter>

#include "editors/messages/message_texts.h"
#include "editors/messages/shown_text.h"
#include "editors/widgets/display_painter.h"

namespace kalvo::editors {
namespace {

// What the panel puts before a folder name in its menu.
constexpr char kFolderLead = '>';

}  // namespace

MessagePreview::MessagePreview(PANEL_TYPE model, QWidget* parent) : QWidget(parent), model_(model) {
    setAccessibleName(QString::fromLatin1(message_texts::kPreview));
    // The display keeps its shape; wider than its hint it is centred.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void MessagePreview::showText(const std::string& markerText, int caret, bool folder) {
    line_ = folder ? std::string(1, kFolderLead) + markerText : markerText;
    caret_ = caret < 0 ? -1 : caret + (folder ? 1 : 0);
    setAccessibleDescription(shownText(line_));
    update();
}

void MessagePreview::clear() {
    line_.clear();
    caret_ = -1;
    setAccessibleDescription({});
    update();
}

// About two of the font's characters per display cell.
QSize MessagePreview::sizeHint() const {
    const int width = fontMetrics().averageCharWidth() * 60;
    return {width, static_cast<int>(width / displayAspect(model_))};
}

QSize MessagePreview::minimumSizeHint() const {
    const QSize hint = sizeHint();
    return {hint.width() * 3 / 4, hint.height()};
}

void MessagePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    DisplayContent content;
    content.lines = {line_};
    if (caret_ >= 0) {
        content.caretLine = 0;
        content.caretColumn = caret_;
    }
    paintDisplay(painter, QRectF(rect()), model_, content);
}

}  // namespace kalvo::editors
