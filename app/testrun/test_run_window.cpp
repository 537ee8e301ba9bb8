/*
 * Puts one test run on screen: the drawn panel on the left, the PLC choice and PLC table on the
 * right, and a status line below. Mouse and keyboard keys go from the panel picture into the
 * session, and the session's signals come back to repaint the picture, the status labels and the
 * beep lamp. Any run, whether asked for by port, by PLC choice or by an edit of the project,
 * passes through restart(), and its result arrives through the session's started signal, even when
 * the panel cannot run. A copy of the project taken at each restart tells real edits from mere
 * save notices.
 */
#include "app/testrun/test_run_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/document/kalvo_doc.h"
#include "app/frame/brand_art.h"
#include "app/frame/help_keys.h"
#include "app/interaction/program_text.h"
#include "app/testrun/plc_choice.h"
#include "app/testrun/plc_table_model.h"
#include "app/testrun/plc_table_view.h"
#include "app/testrun/test_run_panel.h"
#include "app/testrun/test_run_session.h"
#include "app/testrun/test_run_texts.h"
#include "common/help_topics.h"
#include "common/user_interaction.h"
#include "model/panel_catalog.h"
#include "model/project.h"
#include "runtime/plc_value.h"

namespace kalvo::app {
namespace {

namespace t = test_run_texts;

constexpr int kStatusMilliseconds = 4000;
constexpr int kBeepMilliseconds = 600;

}  // namespace

// The session exists before the body runs because the table model takes a reference to it. The
// table is made before buildTableSide(), which moves it into its side, and the three build
// functions set the widgets that the tab order and the connections then use.
TestRunWindow::TestRunWindow(CKalvoDoc& document, UserInteraction& ui, QWidget* parent)
    : QMainWindow(parent, Qt::Window),
      document_(&document),
      ui_(ui),
      session_(new TestRunSession(ui, this)) {
    setObjectName(QStringLiteral("testRunWindow"));
    // Closing deletes the window, and the session goes with it as its child, so a closed window
    // leaves no run behind.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(programIcon());

    model_ = new PlcTableModel(*session_, this);
    table_ = new PlcTableView(this);
    table_->setObjectName(QStringLiteral("plcTable"));
    table_->setAccessibleName(t::kTableName);
    table_->setModel(model_);
    table_->setAlternatingRowColors(true);
    table_->setUniformRowHeights(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->header()->setStretchLastSection(true);

    sides_ = new QSplitter(Qt::Horizontal, this);
    sides_->setChildrenCollapsible(false);
    sides_->addWidget(buildPanelSide());
    sides_->addWidget(buildTableSide());
    sides_->setStretchFactor(0, 1);
    sides_->setStretchFactor(1, 1);
    setCentralWidget(sides_);
    buildStatusLine();
    setTabOrder(panel_, plcChoice_);
    setTabOrder(plcChoice_, table_);
    setTabOrder(table_, help_);
    setUpHelp(this, help_, help::kTestRunWindow);

    // Ctrl+W closes it, as the platform's other windows; Escape is BACK.
    auto* close = new QShortcut(QKeySequence::Close, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    connect(session_, &TestRunSession::started, this, &TestRunWindow::runStarted);
    connect(session_, &TestRunSession::viewChanged, this, &TestRunWindow::showView);
    connect(session_, &TestRunSession::panelWrote, this, &TestRunWindow::panelWrote);
    connect(session_, &TestRunSession::beeped, this, &TestRunWindow::beeped);
    connect(session_, &TestRunSession::valuesChanged, this, &TestRunWindow::showStatus);
    connect(panel_, &TestRunPanel::keyDown, session_, &TestRunSession::press);
    connect(panel_, &TestRunPanel::keyUp, session_, &TestRunSession::release);
    connect(model_, &PlcTableModel::valueRefused, this, &TestRunWindow::refuse,
            Qt::QueuedConnection);
    connect(plcChoice_, &PlcChoice::chosen, this, &TestRunWindow::choosePlc);
    // Shown once the run beside the virtual PLC stands, not from inside its start.
    connect(session_, &TestRunSession::plcRefused, this, &TestRunWindow::refuse,
            Qt::QueuedConnection);

    // A zero-length single shot fires once control is back in the event loop, so several change
    // signals from one edit end in a single restart.
    restartTimer_.setSingleShot(true);
    restartTimer_.setInterval(0);
    connect(&restartTimer_, &QTimer::timeout, this, &TestRunWindow::restart);
    beepTimer_.setSingleShot(true);
    beepTimer_.setInterval(kBeepMilliseconds);
    connect(&beepTimer_, &QTimer::timeout, this, [this] { beep_->setEnabled(false); });

    // The run follows the project itself: every step, Undo and Redo say
    // "changed"; a save says "unmodified" without changing it, which the
    // comparison tells apart.
    const auto followProject = [this] {
        if (!runsCurrentProject()) documentChanged();
    };
    connect(&document, &CKalvoDoc::projectChanged, this, followProject);
    connect(&document, &CKalvoDoc::modifiedChanged, this, followProject);
    // Not compared with the copy first: a replaced project starts a new run even if its contents
    // are equal.
    connect(&document, &CKalvoDoc::projectReplaced, this, &TestRunWindow::documentChanged);
    connect(&document, &CKalvoDoc::titleChanged, this, &TestRunWindow::updateTitle);
    // The project closed: so does its test run.
    connect(&document, &QObject::destroyed, this, &QWidget::close);
}

TestRunWindow::~TestRunWindow() = default;

CKalvoDoc* TestRunWindow::document() const {
    return document_.data();
}

QWidget* TestRunWindow::buildPanelSide() {
    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    panel_ = new TestRunPanel(side);
    layout->addWidget(panel_, 1);

    auto* below = new QHBoxLayout;
    keysHint_ = new QLabel(side);
    keysHint_->setWordWrap(true);
    keysHint_->setObjectName(QStringLiteral("keysHint"));
    below->addWidget(keysHint_, 1);
    // Lit for a moment when the beeper sounds; the same size lit or not, so
    // nothing around it moves.
    beep_ = new QLabel(t::kBeep, side);
    beep_->setObjectName(QStringLiteral("beepIndicator"));
    beep_->setAccessibleName(t::kBeepName);
    beep_->setAlignment(Qt::AlignCenter);
    beep_->setMargin(4);
    beep_->setStyleSheet(QStringLiteral(
        "QLabel { border: 1px solid palette(mid); border-radius: 4px; padding: 2px 10px; }"
        "QLabel:enabled { background: #ffb000; color: #141414; font-weight: bold; }"));
    // The enabled state is the lamp itself: beeped() enables the label and beepTimer_ disables it
    // again.
    beep_->setEnabled(false);
    below->addWidget(beep_, 0, Qt::AlignBottom);
    layout->addLayout(below);
    return side;
}

QWidget* TestRunWindow::buildTableSide() {
    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* choiceRow = new QHBoxLayout;
    auto* label = new QLabel(t::kPlcChoice, side);
    plcChoice_ = new PlcChoice(side);
    // Lets the label's mnemonic, Alt+P, move the focus to the choice.
    label->setBuddy(plcChoice_);
    choiceRow->addWidget(label);
    choiceRow->addWidget(plcChoice_);
    choiceRow->addStretch(1);
    layout->addLayout(choiceRow);
    table_->setParent(side);
    layout->addWidget(table_, 1);
    return side;
}

void TestRunWindow::buildStatusLine() {
    auto part = [this](const char* objectName, const char* accessibleName) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(objectName));
        label->setAccessibleName(accessibleName);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setContentsMargins(6, 0, 6, 0);
        return label;
    };
    modelStatus_ = part("modelStatus", t::kModelName);
    plcStatus_ = part("plcStatus", t::kPlcName);
    faultStatus_ = part("faultStatus", t::kFaultName);
    help_ = new QPushButton(t::kHelp, this);
    help_->setObjectName(QStringLiteral("helpButton"));
    help_->setAutoDefault(false);
    // Permanent, so the passing messages (what the panel wrote, the beeper)
    // stand beside them instead of over them.
    statusBar()->addPermanentWidget(modelStatus_);
    statusBar()->addPermanentWidget(plcStatus_);
    statusBar()->addPermanentWidget(faultStatus_);
    statusBar()->addPermanentWidget(help_);
}

// The room is applied last, so the size asked for stays within it even where the hints are larger.
// The panel side is then sure of its minimum width and the table takes at most its hint. With a
// splitter 1000 wide, a handle of 5 and a panel minimum of 400, a table hint of 700 gives 595 to
// the table and 400 to the panel; a hint of 500 gives 500 and 495.
void TestRunWindow::fitInto(const QSize& room) {
    resize(sizeHint().expandedTo(minimumSizeHint()).boundedTo(room));
    // The splitter has its new width only once the layout has run.
    layout()->activate();
    const int panelWidth = sides_->widget(0)->minimumSizeHint().width();
    const int tableWidth = std::min(sides_->widget(1)->sizeHint().width(),
                                    sides_->width() - sides_->handleWidth() - panelWidth);
    sides_->setSizes({sides_->width() - sides_->handleWidth() - tableWidth, tableWidth});
}

void TestRunWindow::runPort(std::optional<int> port) {
    if (!document_) return;
    const std::shared_ptr<TVyProject>& project = document_->project();
    port_ = port;
    // With no port given, the choice is settled here once, so later restarts stay on this port
    // even if another is selected in the project meanwhile. A single-panel project counts as port
    // 1.
    if (!port_ && project)
        port_ = project->isMultiPanel() ? project->portTable().selectedPort() : 1;
    // A restart still waiting would only run the same project a second time.
    restartTimer_.stop();
    restart();
}

void TestRunWindow::choosePlc(const std::optional<std::string>& port) {
    // Must come before restart(), since the session reads the choice when it starts.
    session_->choosePlc(port);
    restartTimer_.stop();
    restart();
}

void TestRunWindow::documentChanged() {
    restartTimer_.start();
}

void TestRunWindow::restart() {
    if (!document_ || !document_->project()) return;
    // Copied even if the start then fails, so a project that cannot run is not tried again until
    // it changes. The result of start() is not needed here: runStarted() has already been called
    // by then and has shown either outcome.
    ranOn_ = document_->project()->copy();
    session_->start(*document_->project(), port_);
}

// Also false before the first run or without a project; the restart this leads to does nothing
// while there is no project.
bool TestRunWindow::runsCurrentProject() const {
    return document_ && document_->project() && ranOn_ && document_->project()->equals(*ranOn_);
}

void TestRunWindow::runStarted() {
    updateTitle();
    // Read back from the session, because a real PLC that was refused has been dropped by now and
    // the choice must return to the virtual one.
    plcChoice_->showChoice(session_->plcPort());
    if (session_->running()) {
        // The picture and its keys come first, as the view and the keys hint below belong to this
        // model. The program may be asked for only while running.
        panel_->setPanel(session_->program().model(), modelKeys(session_->program().model()));
        panel_->showView(session_->view());
    } else {
        panel_->showStopped(programText(session_->error()));
    }
    keysHint_->setText(session_->running() ? panel_->keysHint() : QString());
    table_->expandAll();
    table_->fitColumns();
    showStatus();
}

// The session reports a changed view only while it runs, so the view can be read without a check.
void TestRunWindow::showView() {
    panel_->showView(session_->view());
    showStatus();
}

void TestRunWindow::showStatus() {
    if (!session_->running()) {
        modelStatus_->clear();
        plcStatus_->clear();
        // The fault label doubles as the place for the reason, while the other two are emptied so
        // that nothing of the last run remains.
        faultStatus_->setText(QString(t::kNotRunning).arg(programText(session_->error())));
        return;
    }
    modelStatus_->setText(programText(panelModelName(session_->program().model())));
    plcStatus_->setText(QString(t::kPlc).arg(programText(session_->plcName())));
    faultStatus_->setText(programText(session_->fault()));
}

void TestRunWindow::updateTitle() {
    if (!document_) return;
    const std::shared_ptr<TVyProject>& project = document_->project();
    if (project && project->isMultiPanel() && port_) {
        setWindowTitle(QString(t::kWindowTitleOnPort).arg(document_->title()).arg(*port_));
    } else {
        setWindowTitle(QString(t::kWindowTitle).arg(document_->title()));
    }
}

void TestRunWindow::panelWrote(PointId point) {
    const auto raw = session_->raw(point);
    // No message while the PLC has not given a value for this point, as can happen with a real
    // one.
    if (!raw) return;
    const PlcPoint& written = session_->program().points()[point];
    statusBar()->showMessage(
        QString(t::kPanelWrote)
            .arg(QString::fromStdString(plc_value::reading(*raw, written.valueKind)))
            .arg(programText(session_->program().pointName(point))),
        kStatusMilliseconds);
}

void TestRunWindow::beeped() {
    beep_->setEnabled(true);
    // A beep while the lamp is lit starts the time again, so it goes out 600 ms after the last
    // one. If the same step also wrote a value, that message came first and this one replaces it.
    beepTimer_.start();
    statusBar()->showMessage(t::kBeepSounded, kStatusMilliseconds);
    QApplication::beep();
}

void TestRunWindow::refuse(const QString& text) {
    ui_.showError(text.toStdString());
}

}  // namespace kalvo::app
