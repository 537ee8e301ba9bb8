#pragma once

#include <QLabel>
#include <QMenu>
#include <string>

class QActionGroup;

namespace kalvo::app {

// The Port menu: "COM&1".."COM&4", then the serial ports the system reports
// and "SIM", one group of which one entry is chosen. Filled afresh each time
// it opens, so a port plugged in later is offered. Choosing an entry stores
// it as "Port".
class PortMenu : public QMenu {
    Q_OBJECT
  public:
    explicit PortMenu(const QString& title, QWidget* parent = nullptr);

    // Fills the entries now (also on every opening).
    void refresh();

    // Whether COM entry `number` carries the check mark for the stored port:
    // the stored text without its first three characters, read as a number.
    static bool comEntryChecked(int number, const std::string& stored);

  signals:
    // An entry was chosen and stored.
    void portChosen();

  private:
    QActionGroup* entries_ = nullptr;
};

// The status bar's "Port: COM1": the port the panel commands use.
class PortStatus : public QLabel {
    Q_OBJECT
  public:
    explicit PortStatus(QWidget* parent = nullptr);
    // Reads the stored port again.
    void refresh();
};

}  // namespace kalvo::app
