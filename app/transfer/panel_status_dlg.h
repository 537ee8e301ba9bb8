#pragma once

#include <QDialog>

#include "app/transfer/panel_look.h"

namespace kalvo {
class DriverCatalog;
struct TVyStatusId;
}  // namespace kalvo

namespace kalvo::app {

// "Panel Status": what a panel says about itself (Information, and the
// welcome window's "Connect to Panel"), in labelled read-only fields, with
// the picture and description of its model. Only an OK button.
class CPanelStatusDlg : public QDialog {
    Q_OBJECT
  public:
    CPanelStatusDlg(const TVyStatusId& status, const DriverCatalog& drivers,
                    const PanelLook& look, QWidget* parent = nullptr);
};

}  // namespace kalvo::app
