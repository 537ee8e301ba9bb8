#pragma once

#include "editors/system_addresses/diagram_canvas.h"

namespace kalvo::editors {

// How a key in "Panel Set & PLC Release" is turned off: the PLC's release
// bits in the LED word, the panel's acknowledgements in the button word.
class ReleaseBitsDiagram : public DiagramCanvas {
  public:
    explicit ReleaseBitsDiagram(QWidget* parent = nullptr);

  protected:
    void paintCanvas(QPainter& painter) override;
};

}  // namespace kalvo::editors
