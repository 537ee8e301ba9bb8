/*
 * Lists the virtual PLC first and the serial ports after it, each port with its name as item data,
 * the first entry with none. Opening the list rebuilds it from the ports of that moment and
 * selects the former choice again. A pick by the user is announced, while index changes made in
 * code are not, as QComboBox::activated stays silent for them.
 */
#include "app/testrun/plc_choice.h"

#include <algorithm>

#include "app/interaction/program_text.h"
#include "app/testrun/test_run_texts.h"
#include "comm/link/port_names.h"
#include "comm/link/port_registry.h"

namespace kalvo::app {

PlcChoice::PlcChoice(QWidget* parent) : QComboBox(parent) {
    setObjectName(QStringLiteral("plcChoice"));
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    refresh();
    connect(this, &QComboBox::activated, this, [this] { emit chosen(choice()); });
}

void PlcChoice::refresh() {
    // Read before clear(), which drops the current entry and with it the port to show again.
    const std::optional<std::string> shown = choice();
    clear();
    addItem(QString(test_run_texts::kVirtualPlc));
    // The in-process peers answer as panels, never as a PLC.
    const std::vector<std::string> peers = TVyPortRegistry::names();
    for (const std::string& port : portChoices()) {
        if (std::find(peers.begin(), peers.end(), port) != peers.end()) continue;
        addItem(programText(port), QString::fromStdString(port));
    }
    showChoice(shown);
}

void PlcChoice::showChoice(const std::optional<std::string>& port) {
    const QSignalBlocker quiet(this);
    if (!port) {
        setCurrentIndex(0);
        return;
    }
    const QString name = QString::fromStdString(*port);
    int at = findData(name);
    // Also reached from refresh() when the chosen port has gone: it is put back at the end, so the
    // choice does not jump to another entry.
    if (at < 0) {
        addItem(programText(*port), name);
        at = count() - 1;
    }
    setCurrentIndex(at);
}

std::optional<std::string> PlcChoice::choice() const {
    const QVariant port = currentData();
    // Index -1 is the still empty list, as on the constructor's first refresh(); 0 is the virtual
    // PLC.
    if (currentIndex() <= 0 || !port.isValid()) return std::nullopt;
    return port.toString().toStdString();
}

void PlcChoice::showPopup() {
    refresh();
    QComboBox::showPopup();
}

}  // namespace kalvo::app
