#pragma once

#include "editors/system_addresses/diagram_canvas.h"
#include "model/panel_catalog.h"

namespace kalvo::editors {

// How PLC messages reach the display: the PLC writes a message number to a
// line's address, the panel shows that programmed message on the line and
// lights its PLC message lamp.
class SystemAddressDiagram : public DiagramCanvas {
  public:
    // The panel picture shows the lines of `model`; `plcName` is the
    // project's PLC.
    SystemAddressDiagram(PANEL_TYPE model, const QString& plcName, QWidget* parent = nullptr);

  protected:
    void paintCanvas(QPainter& painter) override;

  private:
    PANEL_TYPE model_;
    QString plcName_;
};

}  // namespace kalvo::editors
