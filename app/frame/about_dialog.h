#pragma once

#include <QDialog>

namespace kalvo::app {

// "About Kalvo": the program icon, "Kalvo Version 1.03" and OK.
class CAboutDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace kalvo::app
