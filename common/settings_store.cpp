/*
 * Reads and writes settings through QSettings INI stores, converting between std::string and Qt
 * types at the edge. Both classes open their store through openStore, where KALVO_CONFIG_DIR can
 * replace the system and user locations with one folder. Machine reads fall back from the store to
 * a second, shipped file, while writes go only to the store. Each setter syncs at once, so a new
 * value is not left waiting in memory.
 */
#include "settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "install_paths.h"

namespace kalvo {
namespace {

constexpr const char* kMachineOrganization = "SOFTWARE";
constexpr const char* kMachineApplication = "Kalvo";
constexpr const char* kUserOrganization = "Morvex";
constexpr const char* kUserApplication = "Kalvo";

// With an override of /tmp/k the machine store becomes /tmp/k/SOFTWARE/Kalvo.ini and the user
// store /tmp/k/Morvex/Kalvo.ini; scope plays no part there, so the differing organization is what
// keeps the two apart. The variable is read at each opening, so a store already open keeps its
// file.
std::unique_ptr<QSettings> openStore(QSettings::Scope scope, const char* organization,
                                     const char* application) {
    const std::string overrideDir = configDirOverride();
    if (!overrideDir.empty()) {
        QString path = QDir(QString::fromStdString(overrideDir))
                           .filePath(QString("%1/%2.ini").arg(organization, application));
        return std::make_unique<QSettings>(path, QSettings::IniFormat);
    }
    return std::make_unique<QSettings>(QSettings::IniFormat, scope, organization, application);
}

QString key(const std::string& section, const std::string& entry) {
    return QString::fromStdString(section + "/" + entry);
}

}  // namespace

std::string configDirOverride() {
    const QByteArray value = qgetenv("KALVO_CONFIG_DIR");
    return value.toStdString();
}

MachineSettings::MachineSettings() : MachineSettings(shippedDefaultsFile()) {}

MachineSettings::MachineSettings(const std::string& shippedDefaults)
    : store_(openStore(QSettings::SystemScope, kMachineOrganization, kMachineApplication)),
      shipped_(std::make_unique<QSettings>(QString::fromStdString(shippedDefaults),
                                           QSettings::IniFormat)) {}

MachineSettings::~MachineSettings() = default;

// Must use executableDir(), not InstallPaths::installDir(): without a folder override that one
// builds a MachineSettings, whose constructor comes back here, and the calls would recurse without
// end.
std::string MachineSettings::shippedDefaultsFile() {
    return QDir(QString::fromStdString(executableDir()))
        .filePath(QStringLiteral("kalvo-machine.ini"))
        .toStdString();
}

// The fallback turns on whether the entry exists, not on its content: a stored text that is no
// number still hides the shipped one, and number() then returns nullopt.
QVariant MachineSettings::value(const std::string& name) const {
    const QString key = QString::fromStdString(name);
    const QVariant stored = store_->value(key);
    return stored.isValid() ? stored : shipped_->value(key);
}

std::optional<std::string> MachineSettings::text(const std::string& name) const {
    const QVariant value = this->value(name);
    if (!value.isValid()) return std::nullopt;
    return value.toString().toStdString();
}

std::optional<std::int32_t> MachineSettings::number(const std::string& name) const {
    const QVariant value = this->value(name);
    if (!value.isValid()) return std::nullopt;
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok) return std::nullopt;
    return number;
}

void MachineSettings::setText(const std::string& name, const std::string& value) {
    store_->setValue(QString::fromStdString(name), QString::fromStdString(value));
    store_->sync();
}

void MachineSettings::setNumber(const std::string& name, std::int32_t value) {
    store_->setValue(QString::fromStdString(name), value);
    store_->sync();
}

std::string MachineSettings::fileName() const {
    return store_->fileName().toStdString();
}

UserSettings::UserSettings()
    : store_(openStore(QSettings::UserScope, kUserOrganization, kUserApplication)) {}
UserSettings::~UserSettings() = default;

// The fallback covers both a missing entry and one that does not convert: a stored "abc" leaves ok
// false.
int UserSettings::integer(const std::string& section, const std::string& entry,
                          int fallback) const {
    bool ok = false;
    const int value = store_->value(key(section, entry), fallback).toInt(&ok);
    return ok ? value : fallback;
}

std::string UserSettings::text(const std::string& section, const std::string& entry,
                               const std::string& fallback) const {
    return store_->value(key(section, entry), QString::fromStdString(fallback))
        .toString()
        .toStdString();
}

void UserSettings::setInteger(const std::string& section, const std::string& entry, int value) {
    store_->setValue(key(section, entry), value);
    store_->sync();
}

void UserSettings::setText(const std::string& section, const std::string& entry,
                           const std::string& value) {
    store_->setValue(key(section, entry), QString::fromStdString(value));
    store_->sync();
}

std::string UserSettings::fileName() const {
    return store_->fileName().toStdString();
}

// QSettings names its file even before that file exists, so the folder may still have to be
// created.
std::string UserSettings::folder() const {
    return QFileInfo(store_->fileName()).absolutePath().toStdString();
}

}  // namespace kalvo
