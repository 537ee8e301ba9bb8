#include "tag_map_line.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "main_screen_texts.h"

namespace kalvo::editors {
namespace {

// A map file name as long as it likes must not widen step 2 (and so move the
// steps): the label takes the width it is given and shortens the name in
// the middle, the whole text in its tool tip and for a screen reader.
class ElidedLabel : public QLabel {
  public:
    explicit ElidedLabel(QWidget* parent) : QLabel(parent) {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        const QRect area = contentsRect();
        painter.drawText(area, alignment().toInt(),
                         fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
    }
};

}  // namespace

TagMapLine::TagMapLine(QWidget* parent)
    : QWidget(parent), label_(new ElidedLabel(this)), change_(new QPushButton(this)) {
    setObjectName("tagMapLine");
    label_->setObjectName("tagMapLabel");
    label_->setTextFormat(Qt::PlainText);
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
    label_->setToolTip(label_->text());
    setVisible(state.visible);
    change_->setEnabled(state.visible);
    change_->setAccessibleDescription(label_->text());
}

}  // namespace kalvo::editors
