/*
 * Checks that the machine and user settings survive being written and read by a second store, and
 * what a reader gets for absent or unusable values. ConfigDirTest gives each test an empty folder,
 * so values seen here were written by the test itself.
 */
#include "common/settings_store.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <filesystem>

#include "config_dir_fixture.h"

namespace kalvo {
namespace {

using SettingsStore = ConfigDirTest;

bool inside(const std::string& file, const std::string& folder) {
    const auto relative = std::filesystem::path(file).lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

TEST_F(SettingsStore, MachineValuesRoundTripInTheConfigFolder) {
    EXPECT_EQ(configDirOverride(), folder());
    {
        MachineSettings machine;
        EXPECT_TRUE(inside(machine.fileName(), folder())) << machine.fileName();
        // Backslash, comma, equals sign and semicolon can have a meaning in a settings file, so
        // this value shows that they are stored as plain text.
        machine.setText("Install Dir", "C:\\Program Files, x86\\Kalvo=1;2");
        machine.setText("Port", "COM2");
        machine.setNumber("PLC-ManID", 31);
        machine.setNumber("PLC-ModID", -7);
    }
    const MachineSettings machine;  // a fresh store reads the file back
    EXPECT_EQ(machine.text("Install Dir"), "C:\\Program Files, x86\\Kalvo=1;2");
    EXPECT_EQ(machine.text("Port"), "COM2");
    EXPECT_EQ(machine.number("PLC-ManID"), 31);
    EXPECT_EQ(machine.number("PLC-ModID"), -7);
}

TEST_F(SettingsStore, ShippedDefaultsFillWhatTheMachineStoreLacks) {
    const std::string shipped = folder() + "/kalvo-machine.ini";
    {
        // QSettings writes pending changes when it is destroyed, so the block puts the file on
        // disk before the store below reads it.
        QSettings file(QString::fromStdString(shipped), QSettings::IniFormat);
        file.setValue("PLC-ManID", 1);
        file.setValue("PLC-ModID", 9);
    }
    MachineSettings machine(shipped);
    EXPECT_EQ(machine.number("PLC-ManID"), 1);
    EXPECT_EQ(machine.number("PLC-ModID"), 9);
    EXPECT_EQ(machine.text("Port"), std::nullopt);
    // What the system store holds wins; the shipped file is never written.
    machine.setNumber("PLC-ManID", 31);
    EXPECT_EQ(machine.number("PLC-ManID"), 31);
    // A second store over the same shipped file also sees 31, so the value was really stored;
    // reading the shipped file directly still gives 1.
    EXPECT_EQ(MachineSettings(shipped).number("PLC-ManID"), 31);
    EXPECT_EQ(QSettings(QString::fromStdString(shipped), QSettings::IniFormat).value("PLC-ManID"),
              1);
}

// Text that is no number counts as absent rather than as 0, so a caller can tell it from a stored
// 0.
TEST_F(SettingsStore, MissingOrUnreadableMachineValuesAreAbsent) {
    MachineSettings machine;
    EXPECT_EQ(machine.text("Install Dir"), std::nullopt);
    EXPECT_EQ(machine.number("PLC-ManID"), std::nullopt);
    machine.setText("PLC-ModID", "not a number");
    EXPECT_EQ(machine.number("PLC-ModID"), std::nullopt);
}

// An integer may have been stored as text: "12" reads as 12, while "abc" gives the caller's
// fallback, just as a missing entry does.
TEST_F(SettingsStore, UserEntriesRoundTripAndFallBack) {
    {
        UserSettings user;
        EXPECT_TRUE(inside(user.fileName(), folder())) << user.fileName();
        EXPECT_EQ(std::filesystem::path(user.folder()),
                  std::filesystem::path(user.fileName()).parent_path());
        user.setInteger("Settings", "Baud", 3);
        user.setText("Recent File List", "File1", "/home/a/b c.kvx");
        user.setText("Settings", "Word", "12");
        user.setText("Settings", "Junk", "abc");
    }
    const UserSettings user;
    EXPECT_EQ(user.integer("Settings", "Baud", 9), 3);
    EXPECT_EQ(user.integer("Settings", "Word", 9), 12);
    EXPECT_EQ(user.integer("Settings", "Junk", 9), 9);
    EXPECT_EQ(user.integer("Settings", "Missing", 9), 9);
    EXPECT_EQ(user.text("Recent File List", "File1"), "/home/a/b c.kvx");
    EXPECT_EQ(user.text("Recent File List", "File2", "none"), "none");
    EXPECT_EQ(user.text("Recent File List", "File3"), "");
}

}  // namespace
}  // namespace kalvo
