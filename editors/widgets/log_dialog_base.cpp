/*
 * Builds the frame the log dialogs share: a button row at the bottom, with the content put above
 * it by the derived class. The derived constructor creates its widget and passes it to
 * setContent(); later the save button calls back into the derived saveLog().
 */
#include "log_dialog_base.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "help_button.h"
#include "tagmap/tag_map_texts.h"
#include "widget_texts.h"

namespace kalvo::editors {

LogDialogBase::LogDialogBase(UserInteraction& ui, std::string_view helpTopic, QWidget* parent)
    : QDialog(parent), ui_(ui), layout_(new QVBoxLayout(this)) {
    setHelpTopic(this, helpTopic);
    setSizeGripEnabled(true);

    auto* save = new QPushButton(tag_map_texts::kSaveLogButton, this);
    save->setObjectName("saveLogButton");
    save->setAutoDefault(false);
    auto* ok = new QPushButton(widget_texts::kOk, this);
    ok->setObjectName("okButton");
    ok->setDefault(true);
    auto* help = makeHelpButton(widget_texts::kHelp, helpTopic, this);
    help->setObjectName("helpButton");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(help);
    layout_->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(save, &QPushButton::clicked, this, [this] {
        // Runs on a click, after construction is complete, so the virtual call reaches the derived
        // class.
        if (saveLog()) accept();
    });
}

void LogDialogBase::setContent(QWidget* content) {
    // The button row is already in the layout, so index 0 places the content above it; stretch 1
    // gives the content the spare height.
    layout_->insertWidget(0, content, 1);
}

}  // namespace kalvo::editors
