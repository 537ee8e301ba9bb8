#pragma once

#include <QWidget>
#include <array>

#include "model/panel_catalog.h"

class QLabel;

namespace kalvo {
class TVyPortTable;
}

namespace kalvo::editors {

class CPortStatic;

// The multiplexer of a multi-panel system: its drawing, its label and the
// five port labels joined to it.
class PortArea : public QWidget {
    Q_OBJECT
  public:
    explicit PortArea(QWidget* parent = nullptr);

    CPortStatic* port(int number) const { return ports_.at(std::size_t(number - 1)); }
    // Texts and colours from the port table (entry 0 is the selected port).
    void refresh(const TVyPortTable& table);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect multiplexerBox() const;

    QLabel* caption_;
    QWidget* drawingSpace_;
    std::array<CPortStatic*, kMaxPanels> ports_{};
};

}  // namespace kalvo::editors
