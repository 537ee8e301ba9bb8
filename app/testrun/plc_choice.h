#pragma once

#include <QComboBox>
#include <optional>
#include <string>

namespace kalvo::app {

// The Test Run window's "PLC:" choice: the virtual PLC, or a real PLC on one
// of the serial ports the Port menu offers (COM1..COM4, then the ports the
// system reports; not the simulated panel, which is no PLC). Filled afresh
// each time it opens, so a port plugged in later is offered.
class PlcChoice : public QComboBox {
    Q_OBJECT
  public:
    explicit PlcChoice(QWidget* parent = nullptr);

    // The entries now; the one shown stays chosen.
    void refresh();
    // Shows `port` (none: the virtual PLC) as chosen without announcing it;
    // a device the list lacks (a pseudo-terminal) is added.
    void showChoice(const std::optional<std::string>& port);
    // The entry shown: a port's name, or none for the virtual PLC.
    std::optional<std::string> choice() const;

    void showPopup() override;

  signals:
    // The user picked an entry.
    void chosen(const std::optional<std::string>& port);
};

}  // namespace kalvo::app
