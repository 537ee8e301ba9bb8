#pragma once

#include <QDialog>
#include <cstdint>

#include "comm/transfer/comm_job.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace kalvo {
class UserInteraction;
}

namespace kalvo::app {

class StepList;
class TransferRunner;

// "Download": the progress dialog of a write, a read (also for Verify) or a
// firmware download. The user picks the port and presses Start; the job
// runs on a worker thread; the steps light up and tick off, the bar and the
// percentage follow. A write or a read that completes closes the dialog; an
// error is shown and Start can be pressed again; Cancel stops the worker at
// its next test point before the dialog closes.
class CCommProgDlg : public QDialog {
    Q_OBJECT
  public:
    CCommProgDlg(TVyCommJob& job, UserInteraction& ui, std::int32_t linkSpeed,
                 QWidget* parent = nullptr);
    ~CCommProgDlg() override;

    // After the dialog has closed: until the worker has ended, so the job
    // and the project it works on may be used again.
    void waitForWorker();
    bool succeeded() const { return job_.state().success; }

    QComboBox* portList() const { return portList_; }
    QPushButton* startButton() const { return start_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* helpButton() const { return help_; }
    QProgressBar* progressBar() const { return bar_; }
    QLabel* percentageText() const { return percentage_; }
    QLabel* statusLine() const { return status_; }
    StepList* steps() const { return steps_; }

  public slots:
    // Cancel, the close box and Escape.
    void reject() override;

  private:
    void buildLayout();
    void labelStepsForReading();
    void fillPortList();
    void startJob();
    void showProgress(const TVyJobState& state);
    void showStage(const TVyJobState& state);
    void showError(const TVyJobState& state);
    void workerEnded();
    void finishedSuccessfully();

    TVyCommJob& job_;
    UserInteraction& ui_;
    TransferRunner* runner_;
    StepList* steps_;
    QComboBox* portList_;
    QProgressBar* bar_;
    QLabel* percentage_;
    QLabel* status_;
    QPushButton* start_;
    QPushButton* cancel_;
    QPushButton* help_;
    bool cancelling_ = false;
};

}  // namespace kalvo::app
