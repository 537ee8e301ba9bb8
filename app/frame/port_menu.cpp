/*
 * Builds the port menu and the status label that shows the same stored setting. PortSetting is the
 * only link between the two: choosing an entry writes it and emits portChosen, while PortStatus
 * reads it only when it is made or refresh() is called, so whoever handles portChosen has to
 * refresh the label. The menu keeps no copy of the choice and works out its check mark from the
 * stored text on each refill.
 */
#include "app/frame/port_menu.h"

#include <QActionGroup>
#include <cstdlib>

#include "app/app_texts.h"
#include "app/interaction/program_text.h"
#include "app/startup/port_setting.h"
#include "comm/link/port_names.h"

namespace kalvo::app {
namespace {

constexpr int kComPorts = 4;
constexpr std::size_t kComPrefixLength = 3;

}  // namespace

PortMenu::PortMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {
    connect(this, &QMenu::aboutToShow, this, &PortMenu::refresh);
    refresh();
}

bool PortMenu::comEntryChecked(int number, const std::string& stored) {
    // Text too short to hold the prefix matches nothing. "COM3" leaves "3" and matches entry 3;
    // "SIM" leaves an empty rest, which atoi reads as 0, and entries count from 1.
    if (stored.size() < kComPrefixLength) return false;
    return std::atoi(stored.c_str() + kComPrefixLength) == number;
}

void PortMenu::refresh() {
    // clear() deletes the actions the menu owns, and their connections with them. The group is a
    // separate child object, so without the delete one more would pile up at each opening; on the
    // first call it is null and the delete does nothing.
    clear();
    delete entries_;
    // One port at a time: the entries are a radio group.
    entries_ = new QActionGroup(this);
    entries_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    const std::string stored = PortSetting::read();
    const std::vector<std::string> choices = portChoices();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const std::string& name = choices[i];
        // COM entries are told by position, not by name, so portChoices() has to list them first:
        // index 0 becomes COM 1 and index 3 COM 4.
        const bool isCom = i < kComPorts;
        const int number = static_cast<int>(i) + 1;
        QAction* entry = addAction(isCom ? QString(app_texts::kComPortEntry).arg(number)
                                         : programText(name));
        entry->setCheckable(true);
        entries_->addAction(entry);
        entry->setChecked(isCom ? comEntryChecked(number, stored) : name == stored);
        entry->setStatusTip(app_texts::kTipPort);
        // Stored from the plain name text, not from the label, which carries the mnemonic mark.
        // The lambda copies it because the list of choices is gone when the user clicks.
        const std::string port =
            isCom ? QString(app_texts::kComPortName).arg(number).toStdString() : name;
        // triggered comes from a user's choice and not from setChecked, so filling the menu never
        // writes the setting.
        connect(entry, &QAction::triggered, this, [this, port] {
            PortSetting::write(port);
            emit portChosen();
        });
        if (i + 1 == kComPorts && choices.size() > kComPorts) addSeparator();
    }
}

PortStatus::PortStatus(QWidget* parent) : QLabel(parent) {
    setObjectName("portStatus");
    refresh();
}

void PortStatus::refresh() {
    const std::string port = PortSetting::read();
    const QString shown = port.empty() ? QString(app_texts::kNoPortChosen) : programText(port);
    setText(QString(app_texts::kPortStatus).arg(shown));
    setAccessibleName(text());
}

}  // namespace kalvo::app
