/*
 * Runs one transfer job behind a progress dialog. Start stores the chosen port, gives it to the
 * job and starts the runner, whose signals come back to move the steps and the bar, show an error
 * or close the dialog. A completed write or read closes it at once, while a cancel only sets a
 * flag on the job and leaves the closing to the end of the worker. The worker uses the job by
 * reference, so whoever runs the dialog must wait for the worker afterwards before touching the
 * job again.
 */
#include "app/transfer/comm_prog_dlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/frame/help_keys.h"
#include "app/interaction/program_text.h"
#include "app/startup/port_setting.h"
#include "app/transfer/step_list.h"
#include "app/transfer/transfer_runner.h"
#include "app/transfer/transfer_texts.h"
#include "comm/comm_texts.h"
#include "comm/link/port_names.h"
#include "common/help_topics.h"
#include "common/user_interaction.h"
#include "editors/widgets/readable_text.h"

namespace kalvo::app {
namespace {

namespace texts = transfer_texts;
namespace stage = job_stage;

// The steps as a write names them, in the order of the dialog.
enum Step { kClearing, kMessages, kMapData, kSystemAttributes, kDriver, kPlcAttributes };

const char* titleFor(TVyJobMode mode) {
    switch (mode) {
        case TVyJobMode::Write:
            return texts::kWriteTitle;
        case TVyJobMode::Read:
            return texts::kReadTitle;
        case TVyJobMode::Firmware:
            return texts::kFirmwareTitle;
    }
    // Reached only for a value outside the enumerators; the switch has no default, so a compiler
    // can point out a mode added later.
    return texts::kWriteTitle;
}

}  // namespace

// The step texts stand in the order of the Step enumerators, which later calls use to pick a row,
// so the two must change together. The runner and the widgets are children of the dialog, and Qt
// deletes them with it.
CCommProgDlg::CCommProgDlg(TVyCommJob& job, UserInteraction& ui, std::int32_t linkSpeed,
                           QWidget* parent)
    : QDialog(parent),
      job_(job),
      ui_(ui),
      runner_(new TransferRunner(job, ui, this)),
      steps_(new StepList({comm_texts::kStepClearing, comm_texts::kStepWritingMessages,
                           comm_texts::kStepWritingMapData,
                           comm_texts::kStepWritingSystemAttributes,
                           comm_texts::kStepWritingDriver, comm_texts::kStepWritingPlcAttributes},
                          this)),
      portList_(new QComboBox(this)),
      bar_(new QProgressBar(this)),
      percentage_(new QLabel(QString(texts::kPercentage).arg(0), this)),
      status_(new QLabel(this)),
      start_(new QPushButton(texts::kStart, this)),
      cancel_(new QPushButton(texts::kCancel, this)),
      help_(new QPushButton(texts::kHelp, this)) {
    job_.setLinkSpeed(linkSpeed);
    setWindowTitle(titleFor(job_.mode()));
    buildLayout();
    if (job_.mode() == TVyJobMode::Read) labelStepsForReading();
    fillPortList();
    // QProgressBar ignores a value outside its range, so a percentage of 0 changes only the text
    // beside the bar.
    bar_->setRange(1, 100);
    setUpHelp(this, help_, help::kDownloadDialog);
    // Steps not yet begun are greyed, yet must be read before they begin.
    editors::keepGreyedTextReadable(this);

    connect(start_, &QPushButton::clicked, this, &CCommProgDlg::startJob);
    connect(cancel_, &QPushButton::clicked, this, &CCommProgDlg::reject);
    connect(runner_, &TransferRunner::progressed, this, &CCommProgDlg::showProgress);
    connect(runner_, &TransferRunner::failed, this, &CCommProgDlg::showError);
    connect(runner_, &TransferRunner::finished, this, &CCommProgDlg::workerEnded);
    start_->setDefault(true);
    start_->setFocus();
}

CCommProgDlg::~CCommProgDlg() = default;

void CCommProgDlg::buildLayout() {
    auto* portLabel = new QLabel(texts::kPortSelected, this);
    portLabel->setBuddy(portList_);
    portList_->setMinimumContentsLength(16);
    auto* portRow = new QHBoxLayout;
    portRow->addWidget(portLabel);
    portRow->addWidget(portList_, 1);

    bar_->setTextVisible(false);
    bar_->setAccessibleName(texts::kProgressName);
    // Room for the longest text from the start, so the bar does not shrink as the number grows
    // from one digit to three.
    percentage_->setMinimumWidth(percentage_->fontMetrics().horizontalAdvance(QStringLiteral("100%")));
    percentage_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* barRow = new QHBoxLayout;
    barRow->addWidget(bar_, 1);
    barRow->addWidget(percentage_);

    status_->setAccessibleName(texts::kStatusName);
    // By default a label guesses the format; plain text keeps a status that happens to contain
    // tags from being taken as markup.
    status_->setTextFormat(Qt::PlainText);
    // Keeps the line's height while it is empty, so the dialog does not shift when the first
    // status appears.
    status_->setMinimumHeight(status_->fontMetrics().height());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(start_);
    buttons->addWidget(cancel_);
    buttons->addWidget(help_);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(steps_);
    layout->addSpacing(6);
    layout->addLayout(portRow);
    layout->addLayout(barRow);
    layout->addWidget(status_);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    setMinimumWidth(440);
}

// Leaves four rows for a read. They keep the order of a write, so showStage() lights the system
// attributes, the third visible row, before the messages above them.
void CCommProgDlg::labelStepsForReading() {
    steps_->hideStep(kClearing);
    steps_->hideStep(kDriver);
    steps_->rename(kMessages, comm_texts::kStepReadingMessages);
    steps_->rename(kMapData, comm_texts::kStepReadingTags);
    steps_->rename(kSystemAttributes, comm_texts::kStepReadingSystemAttributes);
    // With the driver step hidden, this one stands in its place.
    steps_->rename(kPlcAttributes, comm_texts::kStepReadingPlcAttributes);
}

void CCommProgDlg::fillPortList() {
    const std::string stored = PortSetting::read();
    for (const std::string& name : portChoices()) portList_->addItem(programText(name));
    // Only an exact match is selected: a port no entry names leaves none.
    portList_->setCurrentIndex(portList_->findText(programText(stored), Qt::MatchExactly));
}

void CCommProgDlg::startJob() {
    const std::string port = pathText(portList_->currentText());
    // Stored on Start, whatever becomes of the transfer; the commands without a port list take
    // their port from this setting.
    PortSetting::write(port);
    job_.setPortName(port);
    // Port and Start stay locked while the worker runs, so a second start cannot reach the same
    // job; showError() unlocks them.
    portList_->setEnabled(false);
    start_->setEnabled(false);
    cancel_->setFocus();
    // A cancel flag left standing would stop the new run at a test point, so it is cleared before
    // the worker starts.
    job_.clearCancel();
    runner_->start();
}

void CCommProgDlg::showProgress(const TVyJobState& state) {
    percentage_->setText(QString(texts::kPercentage).arg(state.percentage));
    bar_->setValue(state.percentage);
    if (job_.mode() == TVyJobMode::Firmware) {
        status_->setText(programText(state.statusText));
        // A firmware download does not close the dialog. The button now reads Close but still goes
        // through reject(), which closes at once if the worker has ended and otherwise when it
        // does.
        if (state.success) cancel_->setText(texts::kClose);
        return;
    }
    showStage(state);
}

// Turns the job's stage into ticks and lights on the step list. A write goes through the steps 0
// to 5 in order; a read goes through 3, 1, 2 and 5, which is why the reading stages tick off other
// steps than their writing counterparts.
void CCommProgDlg::showStage(const TVyJobState& state) {
    switch (state.stage) {
        case stage::ClearingMemory:
            steps_->begin(kClearing);
            break;
        case stage::WritingMessages:
            steps_->markDone(kClearing);
            steps_->begin(kMessages);
            break;
        // Shared by both directions: in a write and in a read the messages end here. The status
        // line is emptied because MessageRead may have left text in it.
        case stage::Addresses:
            status_->clear();
            steps_->markDone(kMessages);
            steps_->begin(kMapData);
            break;
        case stage::WritingSystemAttributes:
            steps_->begin(kSystemAttributes);
            steps_->markDone(kMapData);
            break;
        case stage::WritingDriver:
            steps_->begin(kDriver);
            steps_->markDone(kSystemAttributes);
            break;
        case stage::WritingPlcAttributes:
            steps_->markDone(kDriver);
            steps_->begin(kPlcAttributes);
            break;
        case stage::ReadingSystemAttributes:
            steps_->begin(kSystemAttributes);
            break;
        case stage::ReadingMessages:
            steps_->markDone(kSystemAttributes);
            steps_->begin(kMessages);
            break;
        case stage::ReadingPlcAttributes:
            steps_->begin(kPlcAttributes);
            steps_->markDone(kMapData);
            break;
        case stage::WriteComplete:
        case stage::ReadComplete:
            finishedSuccessfully();
            break;
        case stage::MessageRead:
            status_->setText(programText(state.statusText));
            break;
        default:
            break;
    }
}

void CCommProgDlg::finishedSuccessfully() {
    cancel_->setText(texts::kClose);
    cancel_->setEnabled(true);
    steps_->markDone(kPlcAttributes);
    // Closes at once; the command waits for the worker before it goes on.
    accept();
}

void CCommProgDlg::showError(const TVyJobState& state) {
    ui_.showError(state.statusText);
    // The dialog stays open after an error, so what startJob() locked is released for another try.
    portList_->setEnabled(true);
    start_->setEnabled(true);
}

void CCommProgDlg::reject() {
    // The flag is not taken back, so another press of Escape or the close box does nothing while
    // the dialog waits for the worker.
    if (cancelling_) return;
    cancelling_ = true;
    cancel_->setEnabled(false);
    job_.cancel();
    // The dialog closes once the worker has noticed the flag and ended.
    if (!runner_->running()) QDialog::reject();
}

void CCommProgDlg::workerEnded() {
    // A cancel can come too late for a job that still completes. The dialog is then already
    // accepted and hidden, and the visibility test keeps that result from turning into a
    // rejection.
    if (cancelling_ && isVisible()) QDialog::reject();
}

void CCommProgDlg::waitForWorker() { runner_->waitForEnd(); }

}  // namespace kalvo::app
