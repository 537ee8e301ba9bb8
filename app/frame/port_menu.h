#pragma once

#include <QMenu>
#include <string>

namespace kalvo::app {

// The Port menu: "COM&1".."COM&4", then the serial ports the system reports
// and "SIM". Filled afresh each time it opens, so a port plugged in later is
// offered. Choosing an entry stores it as "Port".
class PortMenu : public QMenu {
    Q_OBJECT
  public:
    explicit PortMenu(const QString& title, QWidget* parent = nullptr);

    // Fills the entries now (also on every opening).
    void refresh();

    // Whether COM entry `number` carries the check mark for the stored port:
    // the stored text without its first three characters, read as a number.
    static bool comEntryChecked(int number, const std::string& stored);
};

}  // namespace kalvo::app
