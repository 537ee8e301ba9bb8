#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QSettings;
class QVariant;

namespace kalvo {

// Per-machine values (the "SOFTWARE\\Kalvo" key: "Install Dir", "Port",
// "PLC-ManID", "PLC-ModID") in an INI file of that name. KALVO_CONFIG_DIR moves
// both stores, so tests and portable installs never touch the system's.
//
// Values the system store lacks come from the installer's defaults shipped
// beside the program (kalvo-machine.ini), so a fresh install starts new
// projects on the intended PLC without anyone writing the system store.
class MachineSettings {
  public:
    MachineSettings();
    // Takes the shipped defaults from `shippedDefaults` instead (tests).
    explicit MachineSettings(const std::string& shippedDefaults);
    ~MachineSettings();
    // kalvo-machine.ini in the folder of the running program.
    static std::string shippedDefaultsFile();
    std::optional<std::string> text(const std::string& name) const;
    std::optional<std::int32_t> number(const std::string& name) const;
    // Failures are silent: the old value stays.
    void setText(const std::string& name, const std::string& value);
    void setNumber(const std::string& name, std::int32_t value);
    std::string fileName() const;

  private:
    QVariant value(const std::string& name) const;

    std::unique_ptr<QSettings> store_;
    std::unique_ptr<QSettings> shipped_;
};

// Per-user sections and entries below "Morvex"/"Kalvo".
class UserSettings {
  public:
    UserSettings();
    ~UserSettings();
    int integer(const std::string& section, const std::string& entry, int fallback) const;
    std::string text(const std::string& section, const std::string& entry,
                     const std::string& fallback = {}) const;
    void setInteger(const std::string& section, const std::string& entry, int value);
    void setText(const std::string& section, const std::string& entry, const std::string& value);
    std::string fileName() const;
    // The folder holding this store; other per-user files (the simulated
    // panel's memory) live beside it.
    std::string folder() const;

  private:
    std::unique_ptr<QSettings> store_;
};

// The folder KALVO_CONFIG_DIR names, or empty when it is not set.
std::string configDirOverride();

}  // namespace kalvo
