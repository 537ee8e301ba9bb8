#include "tag_map_line.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "main_screen_texts.h"

namespace kalvo::editors {

TagMapLine::TagMapLine(QWidget* parent)
    : QWidget(parent), label_(new QLabel(this)), change_(new QPushButton(this)) {
    setObjectName("tagMapLine");
    label_->setObjectName("tagMapLabel");
    label_->setTextFormat(Qt::PlainText);
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    change_->setObjectName("changeTagMapButton");
    change_->setText(main_screen_texts::kChangeTagMap);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_, 1);
    layout->addWidget(change_);
    connect(change_, &QPushButton::clicked, this, &TagMapLine::changeRequested);
    apply({});
}

void TagMapLine::apply(const TagMapLabelState& state) {
    label_->setText(QString::fromLatin1(state.text));
    setVisible(state.visible);
    change_->setEnabled(state.visible);
    change_->setAccessibleDescription(label_->text());
}

}  // namespace kalvo::editors
