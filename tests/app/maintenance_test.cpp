// Clear Memory, Information ("Panel Status") and Upgrade Firmware, from the
// Panel menu and the welcome window, against port "SIM".
#include <QDir>
#include <cstdio>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/frame/main_frame.h"
#include "app/frame/welcome_window.h"
#include "app/startup/port_setting.h"
#include "app/transfer/comm_prog_dlg.h"
#include "app/transfer/panel_commands.h"
#include "app/transfer/panel_status_dlg.h"
#include "app/transfer/upgrade_firmware_dlg.h"
#include "app_test_support.h"
#include "common/install_paths.h"
#include "common/settings_store.h"

namespace kalvo::test {
namespace {

using app::CPanelStatusDlg;

// Runs the panel maintenance commands, with the port setting deciding how they end: "SIM" behaves
// as a connected panel and "COM7" fails to open. A command's port, queued answers and dialog
// callbacks are set up before it is called, because it needs them before it returns. Plain
// messages are read back from ui_, while the status and progress dialogs are real windows that a
// callback reads and closes. The firmware test nests one callback inside another, as its second
// dialog follows from accepting the first.
class MaintenanceTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        app_ = std::make_unique<RunningApp>(ui_);
        // Drops anything recorded while the application started, so the message counts below begin
        // at zero.
        ui_.clear();
    }
    void TearDown() override {
        app_.reset();
        AppTest::TearDown();
    }
    app::PanelCommands& commands() { return (*app_)->panelCommands(); }

    ScriptedInteraction ui_;
    // Declared after ui_ and so destroyed before it, which keeps the interaction alive for as long
    // as the application that was given it.
    std::unique_ptr<RunningApp> app_;
};

// The read-only fields of a dialog by their labels.
std::map<QString, QString> labelledFields(QWidget& dialog) {
    std::map<QString, QString> fields;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        // A label counts if its buddy is a line edit; one with no buddy gives null here and is
        // skipped. The keys keep the label's colon, as in "Memory Size:".
        if (auto* field = qobject_cast<QLineEdit*>(label->buddy())) {
            fields[label->text()] = field->text();
        }
    }
    return fields;
}

TEST_F(MaintenanceTest, ClearMemoryAsksFirstAndNoSendsNothing) {
    // This port cannot be opened, so a command that went on after No would add an error message.
    // The count of one below shows that it stopped at the question.
    app::PortSetting::write("COM7");
    ui_.queueAnswer(MessageAnswer::No);
    commands().clearMemory();
    ASSERT_EQ(ui_.messages().size(), 1u);
    const Message question = ui_.messages().front();
    EXPECT_EQ(question.text, "This command will clear the panel. Do you want to continue?");
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.icon, MessageIcon::Question);
}

TEST_F(MaintenanceTest, ClearMemoryReportsWhatThePortOrThePanelSaid) {
    const struct {
        const char* port;
        const char* outcome;
    } cases[] = {{"SIM", "Panel memory cleared"}, {"COM7", "Error C003: Error opening port"}};
    for (const auto& entry : cases) {
        // Each round must start empty, as the two texts counted below are the question and then
        // the outcome.
        ui_.clear();
        app::PortSetting::write(entry.port);
        ui_.queueAnswer(MessageAnswer::Yes);
        commands().clearMemory();
        ASSERT_EQ(ui_.texts().size(), 2u) << shownTexts(ui_);
        EXPECT_EQ(ui_.texts().back(), entry.outcome);
    }
}

TEST_F(MaintenanceTest, InformationShowsPanelStatusFromTheWelcomeWindowsConnectButton) {
    app::PortSetting::write("SIM");
    std::map<QString, QString> fields;
    QString title;
    whenModalShown<CPanelStatusDlg>([&](CPanelStatusDlg& dialog) {
        // Copied while the dialog is open, since the checks run after it has closed.
        fields = labelledFields(dialog);
        title = dialog.windowTitle();
        dialog.accept();
    });
    auto* welcome = (*app_)->mainFrame()->welcomeWindow();
    ASSERT_NE(welcome, nullptr);
    // Takes the third push button in the form by position, so adding or reordering buttons there
    // changes which command this clicks.
    welcome->form()->findChildren<QPushButton*>().at(2)->click();

    EXPECT_EQ(title, "Panel Status");
    EXPECT_EQ(fields["Text Panel Model:"], "VyDuo");
    EXPECT_EQ(fields["Firmware Revision:"], "A.1");
    // The two leading spaces are part of the displayed text.
    EXPECT_EQ(fields["Memory Size:"], "  32 KB");
    EXPECT_EQ(fields["Plc Driver Revision:"], "A");
    EXPECT_TRUE(ui_.texts().empty()) << shownTexts(ui_);
}

TEST_F(MaintenanceTest, InformationWithNoPanelShowsTheLinksError) {
    app::PortSetting::write("COM7");
    commands().information();
    EXPECT_EQ(ui_.texts(), std::vector<std::string>{"Error C003: Error opening port"});
}

// An Intel HEX file of `size` bytes from address 0.
void writeHexFile(const std::string& path, int size) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Writes records of up to 16 bytes. A size of 100 gives seven: six full ones at 0 to 80 and a
    // last one at 96 with 4 bytes.
    for (int at = 0; at < size; at += 16) {
        const int count = std::min(16, size - at);
        char record[64];
        // The checksum covers the count, both address bytes and the data. The record type is 00
        // and adds nothing.
        int sum = count + (at >> 8) + (at & 0xFF);
        // The address has four hex digits, so the size must not exceed 65536 bytes.
        int length = std::snprintf(record, sizeof record, ":%02X%04X00", count, at);
        for (int i = 0; i < count; ++i) {
            // Each data byte is the low byte of its own address, so the content is predictable.
            const int value = (at + i) & 0xFF;
            length += std::snprintf(record + length, sizeof record - length, "%02X", value);
            sum += value;
        }
        // The checksum makes the bytes of a record add up to 0 modulo 256. In the first record the
        // count 16 and the data 0 to 15 make 136, so it is 120, written as 78.
        std::snprintf(record + length, sizeof record - length, "%02X\r\n", (-sum) & 0xFF);
        file.write(record);
    }
    file.write(":00000001FF\r\n");
}

TEST_F(MaintenanceTest, BrowseStartsInTheFirmwareFolderAndRemembersWhereTheFileWas) {
    app::CUpgdeFirmDlg dialog(ui_);
    const std::string firmware = InstallPaths::firmwareDir();
    // Nothing has been chosen yet, so the folder falls back to the installation's firmware folder.
    EXPECT_EQ(app::CUpgdeFirmDlg::browseFolder(), firmware);

    const std::string chosen = workPath("VyDuoA2.hex");
    ui_.queueFile(chosen);
    dialog.browseButton()->click();
    const FileChoice choice = ui_.fileChoices().back();
    EXPECT_EQ(choice.initialPath, firmware);
    EXPECT_EQ(choice.filter, "Firmware Files (*.hex)|*.hex|All Files (*.*)|*.*||");
    EXPECT_EQ(dialog.pathField()->text().toStdString(), chosen);
    EXPECT_EQ(dialog.firmwarePath(), chosen);
    // The setting holds the folder and not the file. QDir brings the expected path into Qt's
    // cleaned form before the comparison.
    EXPECT_EQ(UserSettings().text("Settings", "FirmwarePath"), QDir(work_.path()).path().toStdString());
    EXPECT_EQ(app::CUpgdeFirmDlg::browseFolder(), QDir(work_.path()).path().toStdString());
}

TEST_F(MaintenanceTest, UpgradeFirmwareDownloadsToSimAndTheDialogStaysOpenWithClose) {
    app::PortSetting::write("SIM");
    const std::string hex = workPath("VyDuoA2.hex");
    writeHexFile(hex, 100);
    QString status, cancelText;
    whenModalShown<app::CUpgdeFirmDlg>([&](app::CUpgdeFirmDlg& dialog) {
        dialog.pathField()->setText(QString::fromStdString(hex));
        // Registered before the accept() below, which is what leads to the progress window;
        // afterwards would be too late to catch it.
        whenModalShown<app::CCommProgDlg>([&](app::CCommProgDlg& progress) {
            EXPECT_EQ(progress.windowTitle(), "DownLoading Firmware...");
            progress.startButton()->click();
            // The download keeps the dialog open; it reads "Close" after.
            auto* poll = new QTimer(&progress);
            // poll is captured by value because that local pointer is gone once the callback
            // returns. The two strings can be held by reference, as the test body is still inside
            // upgradeFirmware().
            QObject::connect(poll, &QTimer::timeout, &progress, [this, &progress, poll, &status,
                                                                 &cancelText] {
                // An error ends the run too; the test then fails on it.
                const bool failed = !ui_.texts().empty();
                if (progress.cancelButton()->text() != "Close" && !failed) return;
                poll->stop();
                status = progress.statusLine()->text();
                cancelText = progress.cancelButton()->text();
                // The dialog does not close by itself after a download, so without this click
                // upgradeFirmware() would not return.
                progress.cancelButton()->click();
            });
            poll->start(20);
        });
        dialog.accept();
    });
    commands().upgradeFirmware(nullptr);
    EXPECT_EQ(status, "Downloading Completed Successfully");
    EXPECT_EQ(cancelText, "Close");
    EXPECT_TRUE(ui_.texts().empty()) << shownTexts(ui_);
}

}  // namespace
}  // namespace kalvo::test
