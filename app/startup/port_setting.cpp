#include "app/startup/port_setting.h"

#include <QSettings>

#include "common/settings_store.h"

namespace kalvo::app {
namespace {

constexpr char kMachineKey[] = "Port";
constexpr char kUserKey[] = "Settings/Port";

// The stores' own files, opened directly: writing must tell whether the
// value reached the disk, which the settings classes keep to themselves.
QSettings machineStore() {
    return QSettings(QString::fromStdString(MachineSettings().fileName()), QSettings::IniFormat);
}

QSettings userStore() {
    return QSettings(QString::fromStdString(UserSettings().fileName()), QSettings::IniFormat);
}

bool writeMachine(const std::string& port) {
    QSettings store = machineStore();
    if (!store.isWritable()) return false;
    store.setValue(kMachineKey, QString::fromStdString(port));
    store.sync();
    return store.status() == QSettings::NoError;
}

}  // namespace

std::string PortSetting::read() {
    if (const QVariant user = userStore().value(kUserKey); user.isValid()) {
        return user.toString().toStdString();
    }
    return MachineSettings().text(kMachineKey).value_or(std::string{});
}

void PortSetting::write(const std::string& port) {
    QSettings user = userStore();
    if (writeMachine(port)) {
        user.remove(kUserKey);
    } else {
        user.setValue(kUserKey, QString::fromStdString(port));
    }
    user.sync();
}

}  // namespace kalvo::app
