/*
 * Asks whether an incomplete tag map should be converted and reduces the answer to a yes or no for
 * the caller. The buttons end the dialog with a Result code, while the details button opens the
 * log on top and leaves the question waiting. DialogKorvoConversionPrompt runs the dialog and
 * compares that code.
 */
#include "korvo_conv_dlg.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "common/help_topics.h"
#include "help_button.h"
#include "log_window.h"
#include "notice_layout.h"
#include "tagmap/tag_map_texts.h"
#include "widget_texts.h"

namespace kalvo::editors {

CKorvoConvDlg::CKorvoConvDlg(std::vector<std::string> messages, const std::string& mapPath,
                             UserInteraction& ui, QWidget* parent)
    : QDialog(parent), messages_(std::move(messages)), ui_(ui) {
    setObjectName("korvoConversionDialog");
    setWindowTitle(tag_map_texts::kIncompleteTitle);
    setHelpTopic(this, help::kTagMaps);

    auto* text = new QLabel(QString::fromStdString(incompleteTagMapText(mapPath)), this);
    text->setObjectName("questionText");
    // Plain text, so characters in the map's path are not taken for markup.
    text->setTextFormat(Qt::PlainText);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* yes = new QPushButton(widget_texts::kYes, this);
    yes->setObjectName("yesButton");
    yes->setDefault(true);
    auto* no = new QPushButton(widget_texts::kNo, this);
    no->setObjectName("noButton");
    no->setAutoDefault(false);
    auto* details = new QPushButton(tag_map_texts::kDetailsButton, this);
    details->setObjectName("detailsButton");
    details->setAutoDefault(false);

    layOutNotice(*this, QStyle::SP_MessageBoxQuestion, text, {yes, no, details});

    connect(yes, &QPushButton::clicked, this, [this] { done(Yes); });
    connect(no, &QPushButton::clicked, this, [this] { done(No); });
    connect(details, &QPushButton::clicked, this, [this] {
        // The log gets a copy of messages_, so the button works any number of times. `true` picks
        // the conversion form of the log, which leaves markers uncoloured.
        CLog log(messages_, true, ui_, this);
        log.exec();
    });
}

bool DialogKorvoConversionPrompt::confirm(const std::vector<std::string>& messages,
                                          const std::string& mapPath) {
    CKorvoConvDlg dialog(messages, mapPath, ui_, parent_);
    // Escape or closing the window ends with 0, the value of Closed, so everything except the Yes
    // button counts as a refusal.
    return dialog.exec() == CKorvoConvDlg::Yes;
}

}  // namespace kalvo::editors
