// "Download": the progress dialog of a write, a read and a firmware
// download, on the simulated panel behind port "SIM" and on simulators
// registered under names of their own.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "app/startup/port_setting.h"
#include "app/transfer/comm_prog_dlg.h"
#include "app/transfer/step_list.h"
#include "app_test_support.h"
#include "comm/protocol/panel_codes.h"
#include "comm/transfer/comm_job.h"
#include "model/project.h"
#include "panelsim/sim_registration.h"
#include "panelsim/simulator.h"
#include "sequence_projects.h"

namespace kalvo::test {
namespace {

using app::CCommProgDlg;
using app::StepList;

// The fixture gives each test a new typical VyQuad project and the SIM port, hinted with that same
// project. A test builds a job over project_, hands it to a dialog and clicks the dialog's own
// buttons. Messages land in ui_, where they can be counted and read. The tests declare the job
// before the dialog, so the dialog is destroyed first.
class TransferDialogTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        projects_ = std::make_unique<TestProjects>(stageDir());
        project_ = projects_->typicalProject(panel_model::VyQuad, testPlc("Orvane"));
        sim_port::registerSim();
        // hintFor() reads the project, so this has to follow the line that fills project_.
        sim_port::setProjectHint(sim_port::hintFor(*project_));
    }
    void TearDown() override {
        // The hint is set through a free function and not held by the fixture, so it is taken back
        // here; otherwise the next test could start with this project's hint.
        sim_port::setProjectHint(std::nullopt);
        AppTest::TearDown();
    }
    // The dialog as a command shows it, not waiting in its own loop.
    std::unique_ptr<CCommProgDlg> dialogFor(TVyCommJob& job) {
        auto dialog = std::make_unique<CCommProgDlg>(job, ui_, 38400);
        dialog->show();
        return dialog;
    }
    // Closing only hides the dialog, so result(), succeeded() and the steps can still be read
    // afterwards. A dialog that was never shown counts as closed too.
    static bool closed(const CCommProgDlg& dialog) { return !dialog.isVisible(); }

    ScriptedInteraction ui_;
    std::unique_ptr<TestProjects> projects_;
    std::unique_ptr<TVyProject> project_;
};

std::vector<QString> shownSteps(const StepList& steps) {
    std::vector<QString> names;
    for (int i = 0; i < steps.count(); ++i) {
        // Steps the mode does not show are skipped, so a position in the result need not be the
        // index that isDone() and isBegun() take.
        if (steps.isShown(i)) names.push_back(steps.name(i));
    }
    return names;
}

TEST_F(TransferDialogTest, EachModeHasItsTitleAndSteps) {
    const struct {
        TVyJobMode mode;
        const char* title;
        std::vector<QString> steps;
    } cases[] = {
        {TVyJobMode::Write,
         "Writing to Panel",
         {"Clearing memory", "Writing messages", "Writing Map Data", "Writing system attributes",
          "Writing PLC driver", "Writing PLC Attributes"}},
        {TVyJobMode::Read,
         "Reading from Panel",
         {"Reading Messages", "Reading Tags", "Reading System Attributes",
          "Reading PLC Attributes"}},
        {TVyJobMode::Firmware,
         "DownLoading Firmware...",
         {"Clearing memory", "Writing messages", "Writing Map Data", "Writing system attributes",
          "Writing PLC driver", "Writing PLC Attributes"}},
    };
    for (const auto& entry : cases) {
        TVyCommJob job(entry.mode, project_.get());
        // This dialog is built but not shown, so the checks see what the constructor leaves.
        // isShown() therefore has to answer for the step itself and not for what is on the screen.
        CCommProgDlg dialog(job, ui_, 9600);
        EXPECT_EQ(dialog.windowTitle(), entry.title);
        EXPECT_EQ(shownSteps(*dialog.steps()), entry.steps) << entry.title;
        // Goes over the full count, so steps hidden in this mode must be untouched as well.
        for (int i = 0; i < dialog.steps()->count(); ++i) {
            EXPECT_FALSE(dialog.steps()->isBegun(i));
            EXPECT_FALSE(dialog.steps()->isDone(i));
        }
        EXPECT_EQ(dialog.progressBar()->minimum(), 1);
        EXPECT_EQ(dialog.progressBar()->maximum(), 100);
        EXPECT_EQ(dialog.percentageText()->text(), "0%");
        EXPECT_EQ(dialog.startButton()->text(), "&Start");
        EXPECT_EQ(dialog.cancelButton()->text(), "Cancel");
        EXPECT_EQ(dialog.helpButton()->text(), "&Help");
    }
}

// The contrast ratio of two colours by the accessibility guidelines' formula,
// worked out here and not taken from the program.
double contrast(const QColor& a, const QColor& b) {
    // Each channel is made linear first and then weighted. The weights add up to 1, so white gives
    // 1 and black gives 0.
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double value) {
            // Dark values lie on a straight line and the rest on a power curve. A channel of 0.5
            // becomes (0.555 / 1.055) to the power 2.4, about 0.214.
            return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    // The added 0.05 keeps the divisor above zero. Black on white gives 1.05 / 0.05 = 21, the
    // highest ratio there is.
    const double first = luminance(a) + 0.05;
    const double second = luminance(b) + 0.05;
    // The lighter colour is divided by the darker, so the order of the arguments does not matter
    // and equal colours give 1.
    return std::max(first, second) / std::min(first, second);
}

// Every text of the dialog, greyed or not, as it is drawn: its colour in the
// widget's state against the background it stands on.
void expectEveryTextReadable(QWidget& dialog, const char* when) {
    int texts = 0;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        // Asks whether the widget would be seen if the dialog were, which leaves out the steps
        // hidden in this mode.
        if (!widget->isVisibleTo(&dialog)) continue;
        // A greyed widget is drawn with the Disabled colours; measuring the Active ones would miss
        // a greyed text that is too pale.
        const QPalette::ColorGroup group =
            widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QPalette& palette = widget->palette();
        QString text;
        double ratio = 0;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
            ratio = contrast(palette.color(group, QPalette::WindowText),
                             palette.color(group, QPalette::Window));
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
            ratio = contrast(palette.color(group, QPalette::ButtonText),
                             palette.color(group, QPalette::Button));
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            text = list->currentText();
            ratio = contrast(palette.color(group, QPalette::ButtonText),
                             palette.color(group, QPalette::Button));
        } else {
            // Widgets of other kinds, such as the progress bar, are not measured.
            continue;
        }
        if (text.isEmpty()) continue;
        ++texts;
        // EXPECT and not ASSERT, so one run reports each text that falls short.
        EXPECT_GE(ratio, 4.5) << when << ": \"" << text.toStdString() << "\""
                              << (widget->isEnabled() ? "" : " (greyed)");
    }
    // Without a lower limit the check would pass on a dialog in which no text was found.
    EXPECT_GE(texts, 8) << when;
}

TEST_F(TransferDialogTest, EveryTextReadsAtFourAndAHalfToOneBeforeDuringAndAfter) {
    // With SIM stored the port list has a selected entry, so there is a text in it to measure.
    app::PortSetting::write("SIM");
    for (const TVyJobMode mode : {TVyJobMode::Write, TVyJobMode::Read}) {
        TVyCommJob job(mode, project_.get());
        CCommProgDlg dialog(job, ui_, 9600);
        dialog.show();
        expectEveryTextReadable(dialog, "before Start");
        // A step under way, one done, the rest still greyed; Start greyed.
        dialog.steps()->begin(1);
        dialog.steps()->markDone(1);
        dialog.steps()->begin(2);
        // The running state is set by hand and the job is never started, so the check does not
        // depend on the timing of a transfer.
        dialog.startButton()->setEnabled(false);
        dialog.portList()->setEnabled(false);
        expectEveryTextReadable(dialog, "while running");
    }
}

TEST_F(TransferDialogTest, ThePortListOffersComPortsFirstThenSimAndSelectsOnlyAnExactMatch) {
    const struct {
        const char* stored;
        const char* selected;  // empty: nothing selected
    } cases[] = {{"COM2", "COM2"}, {"SIM", "SIM"}, {"COM7", ""}, {"com2", ""}, {"", ""}};
    for (const auto& entry : cases) {
        // Stored before the dialog is built, because the selection is checked straight after
        // construction.
        app::PortSetting::write(entry.stored);
        TVyCommJob job(TVyJobMode::Write, project_.get());
        CCommProgDlg dialog(job, ui_, 9600);
        QComboBox& ports = *dialog.portList();
        // ASSERT, as the lines below need the entries: COM1 to COM4 at 0 to 3, and SIM at 4 or
        // later.
        ASSERT_GE(ports.count(), 5);
        EXPECT_EQ(ports.itemText(0), "COM1");
        EXPECT_EQ(ports.itemText(3), "COM4");
        // findText() gives -1 for a missing entry, so this fails both when SIM is absent and when
        // it stands among the COM ports.
        EXPECT_GE(ports.findText("SIM"), 4);
        // With nothing selected currentText() is empty. So com2, which differs from COM2 only in
        // case, must give an empty text.
        EXPECT_EQ(ports.currentText(), entry.selected) << entry.stored;
    }
}

TEST_F(TransferDialogTest, CancelBeforeStartClosesAtOnce) {
    TVyCommJob job(TVyJobMode::Write, project_.get());
    const auto dialog = dialogFor(job);
    dialog->cancelButton()->click();
    // There is no wait here: the dialog has to be closed by the time click() returns.
    EXPECT_TRUE(closed(*dialog));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->succeeded());
    EXPECT_TRUE(ui_.texts().empty()) << shownTexts(ui_);
}

TEST_F(TransferDialogTest, APortNamingNoEntryGivesC003AndTheSameDialogThenWritesOnSim) {
    app::PortSetting::write("COM7");
    TVyCommJob job(TVyJobMode::Write, project_.get());
    const auto dialog = dialogFor(job);
    dialog->startButton()->click();
    // Start and the port list are greyed within the click itself, while the error comes later and
    // has to be waited for.
    EXPECT_FALSE(dialog->startButton()->isEnabled());
    EXPECT_FALSE(dialog->portList()->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !ui_.texts().empty(); }));
    EXPECT_EQ(ui_.messages().front().text, "Error C003: Error opening port");
    EXPECT_EQ(ui_.messages().front().icon, MessageIcon::Stop);
    EXPECT_TRUE(dialog->startButton()->isEnabled());
    EXPECT_TRUE(dialog->portList()->isEnabled());
    EXPECT_FALSE(closed(*dialog));

    // The same dialog and job go on, so a failed start must leave both fit for another one.
    dialog->portList()->setCurrentIndex(dialog->portList()->findText("SIM"));
    dialog->startButton()->click();
    ASSERT_TRUE(waitUntil([&] { return closed(*dialog); }));
    dialog->waitForWorker();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->succeeded());
    for (int step = 0; step < dialog->steps()->count(); ++step) {
        EXPECT_TRUE(dialog->steps()->isDone(step)) << step;
    }
    EXPECT_EQ(dialog->cancelButton()->text(), "Close");
    EXPECT_EQ(dialog->percentageText()->text(), "100%");
    // The port picked in the list replaces the stored COM7.
    EXPECT_EQ(app::PortSetting::read(), "SIM");
    // Still the one message from the failed start; the successful write adds none.
    EXPECT_EQ(ui_.texts().size(), 1u) << shownTexts(ui_);
}

TEST_F(TransferDialogTest, AReadOfWhatWasWrittenClosesWithItsStepsDone) {
    app::PortSetting::write("SIM");
    {
        TVyCommJob write(TVyJobMode::Write, project_.get());
        const auto dialog = dialogFor(write);
        dialog->startButton()->click();
        ASSERT_TRUE(waitUntil([&] { return closed(*dialog); }));
        dialog->waitForWorker();
        // ASSERT, since the read below means nothing unless the panel holds this project.
        ASSERT_TRUE(dialog->succeeded()) << shownTexts(ui_);
    }
    // The read fills a project of its own, so equality at the end shows that the contents came
    // back through the panel.
    const auto scratch = projects_->scratchProject();
    TVyCommJob read(TVyJobMode::Read, scratch.get());
    const auto dialog = dialogFor(read);
    dialog->startButton()->click();
    ASSERT_TRUE(waitUntil([&] { return closed(*dialog); }));
    dialog->waitForWorker();
    EXPECT_TRUE(dialog->succeeded()) << shownTexts(ui_);
    for (const int step : {1, 2, 3, 5}) EXPECT_TRUE(dialog->steps()->isDone(step)) << step;
    EXPECT_TRUE(project_->equals(*scratch));
}

TEST_F(TransferDialogTest, AWriteOfAnotherModelToTheSimulatedPanelSaysHowToClearIt) {
    app::PortSetting::write("SIM");
    {
        TVyCommJob write(TVyJobMode::Write, project_.get());
        const auto dialog = dialogFor(write);
        dialog->startButton()->click();
        ASSERT_TRUE(waitUntil([&] { return closed(*dialog); }));
        dialog->waitForWorker();
        ASSERT_TRUE(dialog->succeeded()) << shownTexts(ui_);
    }
    // Drops anything said during the first write, so front() below is the second write's message.
    ui_.clear();
    const auto other = projects_->typicalProject(panel_model::VyDuo, testPlc("Orvane"));
    TVyCommJob job(TVyJobMode::Write, other.get());
    const auto dialog = dialogFor(job);
    dialog->startButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !ui_.texts().empty(); }));
    EXPECT_EQ(ui_.messages().front().text,
              "Error C001: The panel connected to the PC is different from the configured one\n"
              "The simulated panel holds a VyQuad project; clear it (Panel > Clear Memory, or "
              "`kalvoctl --yes clear --port SIM`) to use it as a VyDuo.");
    // The refused job leaves the dialog open. It is cancelled and its worker waited for before the
    // job and the project go out of scope.
    dialog->cancelButton()->click();
    dialog->waitForWorker();
}

TEST_F(TransferDialogTest, CancelDuringAWriteClearsThePanelBeforeTheDialogCloses) {
    // At the line rate a write takes long enough to be cancelled midway.
    auto simulator = std::make_shared<TVySimulator>();
    simulator->setProjectHint(sim_port::hintFor(*project_));
    // The test keeps its share of the simulator, so it can look at the commands and the memory
    // after the dialog has closed.
    sim_port::registerSimulator("SLOW-SIM", simulator, TVySimPort::Pace::LineRate);
    app::PortSetting::write("SLOW-SIM");
    TVyCommJob job(TVyJobMode::Write, project_.get());
    auto dialog = std::make_unique<CCommProgDlg>(job, ui_, 9600);
    dialog->show();
    dialog->startButton()->click();
    // Cancelling waits until step 1 has begun; before Start the button takes the other path,
    // closing at once.
    ASSERT_TRUE(waitUntil([&] { return dialog->steps()->isBegun(1); }));

    dialog->cancelButton()->click();
    // Cancel greys itself, so it cannot be clicked again while the panel is being cleared.
    EXPECT_FALSE(dialog->cancelButton()->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return closed(*dialog); }));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->succeeded());
    const std::vector<std::uint8_t> sent = simulator->receivedCommands();
    // ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(sent.empty());
    // The clear has to be the last command: a write command after it could leave part of the
    // project in the panel.
    EXPECT_EQ(sent.back(), command_code::ClearMemory);
    EXPECT_TRUE(simulator->memory().messages.empty());
    EXPECT_TRUE(ui_.texts().empty()) << shownTexts(ui_);
}

}  // namespace
}  // namespace kalvo::test
