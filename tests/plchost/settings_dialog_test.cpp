// The attribute dialog round trip through the temporary attribute file, with
// the real plug-in dialogs driven offscreen.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <filesystem>
#include <string>
#include <vector>

#include "common/install_paths.h"
#include "dialog_driver.h"
#include "host_test_support.h"
#include "model/project_plc.h"
#include "plchost/plc_manager.h"

namespace kalvo {
namespace {

using test::DialogDriver;
using test::hostUi;
using test::stagedPlugin;

// Layout A (Orvane, Surrat): the timeout byte.
constexpr std::size_t kTimeoutOffset = 39;

// Each test begins with an application object in place and hostUi() emptied. hostUi() is shared by
// all the managers made here, so without the clear() a check on its texts could see messages left
// by an earlier test.
class SettingsDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        test::testApplication();
        hostUi().clear();
    }

    // Loads the plug-in through a manager of its own, which is gone before the caller opens the
    // dialog through another one. A failure is recorded but the project is still returned, as the
    // fatal ASSERT macros cannot be used in a function that returns a value.
    TVyProjectPlc defaultsOf(const char* driver) {
        TVyPlcManager2 plc(stagedPlugin(driver), hostUi());
        TVyProjectPlc project;
        EXPECT_TRUE(plc.defaultAttributes(project));
        return project;
    }
};

TEST_F(SettingsDialog, OkWithAChangeGivesTrueAndTheNewBytes) {
    struct {
        const char* driver;  // Surrat has no LaunchObjectKalvo: LaunchObject serves
    } const cases[] = {{"Orvane"}, {"Surrat"}};
    for (const auto& c : cases) {
        TVyProjectPlc project = defaultsOf(c.driver);
        const TVyProjectPlc before = project;
        // The step has to be queued before settingsDialog() is called, because that call returns
        // only after the dialog has been closed.
        DialogDriver driver;
        driver.then([](QDialog& dialog) {
            test::setText(dialog, "timeout", "77");
            test::pressOk(dialog);
        });
        TVyPlcManager2 plc(stagedPlugin(c.driver), hostUi());

        EXPECT_TRUE(plc.settingsDialog(project)) << c.driver;

        EXPECT_EQ(driver.stepsRun(), 1) << c.driver;
        // Fatal on purpose: a shorter vector would make the index 39 below read past its end.
        ASSERT_EQ(project.attributes.size(), before.attributes.size());
        EXPECT_EQ(project.attributes[kTimeoutOffset], 77) << c.driver;
        // Starts from the old bytes and alters only byte 39, so the whole-vector comparison also
        // catches a stray change anywhere else.
        std::vector<std::uint8_t> expected = before.attributes;
        expected[kTimeoutOffset] = 77;
        EXPECT_EQ(project.attributes, expected);
        // The temporary file stays behind, as the dialog left it.
        EXPECT_TRUE(std::filesystem::exists(InstallPaths::temporaryAttributeFile()));
    }
    EXPECT_TRUE(hostUi().texts().empty());
}

TEST_F(SettingsDialog, CancelOrNoChangeGivesFalseAndKeepsTheBytes) {
    for (const bool cancel : {true, false}) {
        TVyProjectPlc project = defaultsOf("Orvane");
        project.attributes[kTimeoutOffset] = 12;
        const TVyProjectPlc before = project;
        DialogDriver driver;
        driver.then([cancel](QDialog& dialog) {
            test::setText(dialog, "timeout", "99");
            if (cancel) {
                test::pressCancel(dialog);
            } else {
                // Typing 99 and then 12 again leaves the field edited but the resulting bytes
                // equal to the start. OK must then answer false, so a change is judged by the
                // bytes and not by whether the user typed.
                test::setText(dialog, "timeout", "12");
                test::pressOk(dialog);
            }
        });
        TVyPlcManager2 plc(stagedPlugin("Orvane"), hostUi());

        EXPECT_FALSE(plc.settingsDialog(project)) << (cancel ? "cancel" : "ok");
        // Without this check the test would also pass if the dialog never appeared, since the
        // answer would be false then too.
        EXPECT_EQ(driver.stepsRun(), 1);
        EXPECT_EQ(project, before);
    }
}

TEST_F(SettingsDialog, AnotherPlugInsBytesAreReplacedByTheNewPlugInsDefaults) {
    // A PLC change: the dialog starts from the new plug-in's defaults.
    TVyProjectPlc project = defaultsOf("Tavlin");
    const TVyProjectPlc orvaneDefaults = defaultsOf("Orvane");
    DialogDriver driver;
    // OK is pressed without an edit, yet the answer is true below: the project came in with
    // Tavlin's bytes and leaves with Orvane's defaults, which counts as a change.
    driver.then([](QDialog& dialog) { test::pressOk(dialog); });
    TVyPlcManager2 plc(stagedPlugin("Orvane"), hostUi());

    EXPECT_TRUE(plc.settingsDialog(project, false));
    EXPECT_EQ(project.attributes, orvaneDefaults.attributes);
}

TEST_F(SettingsDialog, TheButtonRunsTheDialogInThePlugInFolder) {
    const QString before = QDir::currentPath();
    // Both sides of the later comparison are canonical paths, so a symbolic link in the stage path
    // cannot make equal folders look different.
    const QString pluginFolder =
        QDir(QString::fromStdString(InstallPaths::pluginDir())).canonicalPath();
    for (const bool fromButton : {true, false}) {
        TVyProjectPlc project = defaultsOf("Orvane");
        QString during;
        DialogDriver driver;
        driver.then([&during](QDialog& dialog) {
            // Read while the dialog is open, because the folder is switched only for that time;
            // the last check of the loop expects the old folder back in both cases.
            during = QDir::current().canonicalPath();
            test::pressCancel(dialog);
        });
        TVyPlcManager2 plc(stagedPlugin("Orvane"), hostUi());
        plc.settingsDialog(project, fromButton);

        EXPECT_EQ(during, fromButton ? pluginFolder : QDir(before).canonicalPath());
        EXPECT_EQ(QDir::currentPath(), before);
    }
}

TEST_F(SettingsDialog, WithoutADialogExportTheAnswerIsNoChange) {
    TVyProjectPlc project;
    project.attributes = {1, 9, 0};
    TVyPlcManager2 plc(PLCHOST_FIXTURE_DIR "/NoValidate", hostUi());
    // Makes sure the false answer comes from the absent dialog and not from a plug-in that failed
    // to load.
    ASSERT_TRUE(plc.isLoaded());
    EXPECT_FALSE(plc.settingsDialog(project));
    EXPECT_EQ(project.attributes, (std::vector<std::uint8_t>{1, 9, 0}));
}

}  // namespace
}  // namespace kalvo
