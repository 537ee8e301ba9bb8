#pragma once

#include "log_dialog_base.h"
#include "plchost/address_conversion_log.h"

class QTableWidget;

namespace kalvo::editors {

// "Address conversion log": what a PLC change did to each address, one row
// per address in three equal columns.
class CAddrLogDlg : public LogDialogBase {
    Q_OBJECT
  public:
    CAddrLogDlg(ConversionLog log, UserInteraction& ui, QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }

  protected:
    bool saveLog() override;

  private:
    ConversionLog log_;
    QTableWidget* table_;
};

// How the PLC change shows its log in the desktop program: modally, over
// the main screen.
class DialogConversionLogView : public ConversionLogView {
  public:
    DialogConversionLogView(UserInteraction& ui, QWidget* parent) : ui_(ui), parent_(parent) {}
    void showConversionLog(const ConversionLog& log) override;

  private:
    UserInteraction& ui_;
    QWidget* parent_;
};

}  // namespace kalvo::editors
