#pragma once

#include <QWidget>
#include <string>

#include "model/panel_catalog.h"

namespace kalvo::editors {

// The message being edited as the panel's display shows it: the text on the
// first line in the panel's character cells, data-item positions as sample
// digits in their colours, the decimal point in place, and the caret.
class MessagePreview : public QWidget {
    Q_OBJECT
  public:
    explicit MessagePreview(PANEL_TYPE model, QWidget* parent = nullptr);

    // A folder shows as the panel shows a folder name: behind one lead
    // character.
    void showText(const std::string& markerText, int caret, bool folder);
    void clear();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    PANEL_TYPE model_;
    std::string line_;
    int caret_ = -1;
};

}  // namespace kalvo::editors
