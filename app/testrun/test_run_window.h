#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

#include "app/testrun/plc_table_view.h"
#include "runtime/plc_memory.h"

class QLabel;
class QPushButton;
class QSplitter;

namespace kalvo {
class TVyProject;
class UserInteraction;
}  // namespace kalvo

namespace kalvo::app {

class CKalvoDoc;
class PlcChoice;
class PlcTableModel;
class TestRunPanel;
class TestRunSession;

// Test Run: the project's panel running beside a PLC, in a window of its own
// next to the project. The drawn panel takes mouse and keyboard; the PLC
// table beside it shows and sets the PLC's values; the "PLC:" choice above
// the table puts a real PLC on a serial port in the virtual one's place. It follows the project
// (every change restarts the run on the new panel, keeping the values of the
// addresses that remain), never changes it, and closes when it closes.
class TestRunWindow : public QMainWindow {
    Q_OBJECT
  public:
    TestRunWindow(CKalvoDoc& document, UserInteraction& ui, QWidget* parent = nullptr);
    ~TestRunWindow() override;

    // The project it runs; null once that has closed.
    CKalvoDoc* document() const;
    // Runs the panel on `port` (the project's selected port when none).
    void runPort(std::optional<int> port);
    std::optional<int> port() const { return port_; }
    // Runs beside the PLC on serial port `port` (none: the virtual PLC), as
    // choosing it in the "PLC:" list does. A PLC that cannot be used is
    // refused with its reason, and the run goes back to the virtual PLC.
    void choosePlc(const std::optional<std::string>& port);
    // Takes the size it asks for, at most `room`: the table as wide as its
    // columns, the panel the rest.
    void fitInto(const QSize& room);

    TestRunSession& session() const { return *session_; }
    TestRunPanel& panel() const { return *panel_; }
    PlcTableView& table() const { return *table_; }
    PlcTableModel& tableModel() const { return *model_; }
    PlcChoice& plcChoice() const { return *plcChoice_; }
    // The status line's parts: the panel model, the PLC and its fault (or
    // why the panel does not run).
    QLabel& modelStatus() const { return *modelStatus_; }
    QLabel& plcStatus() const { return *plcStatus_; }
    QLabel& faultStatus() const { return *faultStatus_; }
    QLabel& beepIndicator() const { return *beep_; }

  private:
    QWidget* buildPanelSide();
    QWidget* buildTableSide();
    void buildStatusLine();
    void documentChanged();
    // Whether the run is of the project as it stands now.
    bool runsCurrentProject() const;
    void restart();
    void runStarted();
    void showView();
    void showStatus();
    void updateTitle();
    void panelWrote(PointId point);
    void beeped();
    void refuse(const QString& text);

    QPointer<CKalvoDoc> document_;
    UserInteraction& ui_;
    std::optional<int> port_;
    // The project as the run started on it.
    std::unique_ptr<TVyProject> ranOn_;
    TestRunSession* session_;
    QSplitter* sides_ = nullptr;
    TestRunPanel* panel_ = nullptr;
    PlcTableView* table_ = nullptr;
    PlcChoice* plcChoice_ = nullptr;
    PlcTableModel* model_ = nullptr;
    QLabel* modelStatus_ = nullptr;
    QLabel* plcStatus_ = nullptr;
    QLabel* faultStatus_ = nullptr;
    QLabel* beep_ = nullptr;
    QLabel* keysHint_ = nullptr;
    QPushButton* help_ = nullptr;
    // Changes come in bursts (an editor's OK, a PLC change and its log): one
    // restart after them.
    QTimer restartTimer_;
    QTimer beepTimer_;
};

}  // namespace kalvo::app
