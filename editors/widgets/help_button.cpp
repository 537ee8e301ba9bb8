/*
 * Makes Help buttons and marks windows with the topic that belongs to them.
 */
#include "help_button.h"

#include <QPushButton>
#include <QString>
#include <string>

#include "common/help_topics.h"
#include "common/help_viewer.h"
#include "widget_texts.h"

namespace kalvo::editors {

QPushButton* makeHelpButton(const QString& text, std::string_view topic, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    // Keeps Enter in a dialog from opening help instead of pressing the dialog's own default
    // button.
    button->setAutoDefault(false);
    if (!helpViewer()) {
        button->setEnabled(false);
        button->setToolTip(widget_texts::kHelpNotAvailable);
        return button;
    }
    // Copied because a click comes long after this call, when the characters behind `topic` may be
    // gone.
    const std::string page(topic);
    QObject::connect(button, &QPushButton::clicked, button, [page] { showHelpTopic(page); });
    return button;
}

void setHelpTopic(QWidget* window, std::string_view topic) {
    window->setProperty(help::kTopicProperty, QString::fromUtf8(topic.data(), qsizetype(topic.size())));
}

}  // namespace kalvo::editors
