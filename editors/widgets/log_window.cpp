/*
 * Shows log messages in a read-only text window and saves the same messages on request. Two
 * constructors serve two encodings: 8-bit texts with marker bytes, which fill() goes through byte
 * by byte, and UTF-8 lines, which are decoded as a whole. Both end in setUp(), which needs
 * messages_ and text_ to be in place already.
 */
#include "log_window.h"

#include <QFont>
#include <QFontMetrics>
#include <QTextCursor>
#include <QTextEdit>

#include "common/help_topics.h"
#include "marker_colours.h"
#include "tagmap/korvo_log.h"
#include "tagmap/tag_map_texts.h"
#include "widget_texts.h"

namespace kalvo::editors {

CLog::CLog(std::vector<std::string> messages, bool conversion, UserInteraction& ui,
           QWidget* parent)
    : LogDialogBase(ui, conversion ? help::kTagMaps : help::kIncompleteData, parent),
      messages_(std::move(messages)),
      text_(new QTextEdit(this)) {
    setWindowTitle(conversion ? tag_map_texts::kConversionLogTitle
                              : tag_map_texts::kIncompleteDataTitle);
    // Markers are coloured only in the incomplete-data log; the conversion log shows them as
    // ordinary characters.
    setUp(!conversion);
}

CLog::CLog(std::vector<std::string> lines, const QString& title, std::string_view helpTopic,
           UserInteraction& ui, QWidget* parent)
    : LogDialogBase(ui, helpTopic, parent),
      messages_(std::move(lines)),
      utf8_(true),
      text_(new QTextEdit(this)) {
    setWindowTitle(title);
    setUp(false);
}

void CLog::setUp(bool colourMarkers) {
    setObjectName("logWindow");
    text_->setObjectName("logText");
    text_->setAccessibleName(widget_texts::kLogTextName);
    text_->setReadOnly(true);
    text_->setLineWrapMode(QTextEdit::NoWrap);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFont font(tag_map_texts::kLogFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(tag_map_texts::kLogFontHeight);
    text_->setFont(font);
    setContent(text_);
    fill(colourMarkers);

    // Room for a typical log line of 60 characters and a dozen lines.
    const QFontMetrics metrics(font);
    // A little more than that, 64 characters by 14 lines, plus fixed room for margins and the
    // button row.
    resize(metrics.horizontalAdvance(QString(64, u'M')) + 48, metrics.lineSpacing() * 14 + 90);
}

void CLog::fill(bool colourMarkers) {
    // UTF-8 must not go through the loop below: it makes one character of each byte, so a letter
    // stored in two bytes would come out as two wrong ones.
    if (utf8_) {
        text_->setPlainText(logText());
        return;
    }
    QTextCursor cursor(text_->document());
    const QTextCharFormat plain;
    QString run;
    // Plain characters are gathered and inserted in one go. The run must be flushed before each
    // coloured marker, or the marker would land ahead of the text that precedes it.
    const auto flush = [&] {
        if (!run.isEmpty()) cursor.insertText(run, plain);
        run.clear();
    };
    for (const std::string& message : messages_) {
        for (char c : message) {
            const auto byte = static_cast<unsigned char>(c);
            const auto look = markerLook(byte);
            if (!look) {
                run += QChar(byte);  // texts are 8-bit: Latin-1 at the widget edge
                continue;
            }
            if (!colourMarkers) {
                run += QChar(look->shownAs);
                continue;
            }
            flush();
            QTextCharFormat coloured;
            coloured.setForeground(look->colour);
            cursor.insertText(QString(QChar(look->shownAs)), coloured);
        }
    }
    flush();
    // Opens the log at its first line.
    text_->moveCursor(QTextCursor::Start);
}

QString CLog::logText() const {
    if (utf8_) return QString::fromStdString(korvoLogText(messages_));
    return QString::fromLatin1(korvoLogText(messages_));
}

bool CLog::saveLog() {
    // Saves from the stored bytes, not from the window's text, so the characters that stand in for
    // markers on screen are not what is handed over.
    return saveKorvoLog(ui(), korvoLogText(messages_));
}

}  // namespace kalvo::editors
