/*
 * Holds the main window together: an MDI area with either project windows or the welcome window,
 * plus the caption, the find window and the stored placement. projects_ is the list the rest
 * relies on; addProjectWindow fills it, a window's destruction empties it, and activeProject picks
 * from it the target for commands, caption, undo and find. Placement is recorded from resize, move
 * and state events only once restorePlacement has set tracking_, and is saved when the window
 * closes.
 */
#include "app/frame/main_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QLayout>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <algorithm>

#include "app/app_services.h"
#include "app/app_texts.h"
#include "app/document/child_frame.h"
#include "app/document/kalvo_doc.h"
#include "app/frame/brand_art.h"
#include "app/frame/edit_menu.h"
#include "app/frame/frame_commands.h"
#include "app/frame/help_keys.h"
#include "app/frame/port_menu.h"
#include "app/frame/welcome_window.h"
#include "app/find/find_window.h"
#include "app/startup/recent_files.h"
#include "app/startup/working_folder.h"
#include "common/help_topics.h"
#include "common/settings_store.h"

namespace kalvo::app {
namespace {

QRect desktopArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect();
}

std::vector<QRect> availableAreas() {
    std::vector<QRect> areas;
    // The primary screen first: a lost window comes back there.
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        areas.push_back(primary->availableGeometry());
    }
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen()) areas.push_back(screen->availableGeometry());
    }
    return areas;
}

}  // namespace

// The order of the build steps matters: the menus use actions_, the toolbar takes undo and redo
// from the edit menu, and the port status listens to the port menu. updateMenuBar comes last
// because it updates the state of all of these.
CMainFrame::CMainFrame(FrameCommands& commands, AppServices& services, QWidget* parent)
    : QMainWindow(parent), commands_(commands), services_(services), mdi_(new QMdiArea(this)) {
    setWindowTitle(app_texts::kMainTitle);
    setWindowIcon(programIcon());
    setProperty(help::kTopicProperty,
                QString::fromLatin1(help::kContents.data(), help::kContents.size()));
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);

    actions_ = createFrameActions(this);
    buildMenus();
    buildToolbar();
    auto* ready = new QLabel(app_texts::kReady, this);
    statusBar()->addWidget(ready, 1);
    helpKeys_ = new HelpKeys(statusBar(), this);
    portStatus_ = new PortStatus(this);
    statusBar()->addPermanentWidget(portStatus_);
    connect(portMenu_, &PortMenu::portChosen, portStatus_, &PortStatus::refresh);
    connectActions();

    connect(mdi_, &QMdiArea::subWindowActivated, this, [this] {
        updateCaption();
        updateCommandState();
        followActiveProject();
    });
    connect(&services_.recentFiles, &RecentFiles::changed, this, [this] {
        fillRecentFiles(fileMenuBare_, recentBareEnd_);
        fillRecentFiles(fileMenuProject_, recentProjectEnd_);
    });
    updateMenuBar();
}

CMainFrame::~CMainFrame() {
    // The project windows die with this window; they must not call back.
    for (CChildFrame* child : projects_) child->disconnect(this);
    mdi_->disconnect(this);
}

void CMainFrame::updateCaption() {
    CChildFrame* child = activeProject();
    // caption_ is set before the title so that changeEvent finds both equal and leaves it alone.
    // Qt shows "[*]" as an asterisk while the window is marked modified and hides it otherwise.
    caption_ = app_texts::kMainTitle;
    if (child) caption_ += QStringLiteral(" - ") + child->document().title() + QStringLiteral("[*]");
    setWindowTitle(caption_);
    setWindowModified(child && child->document().isModified());
}

void CMainFrame::showChosenPort() { portStatus_->refresh(); }

CWelcomeFrame* CMainFrame::welcomeWindow() const { return welcome_; }

void CMainFrame::showWelcome() {
    if (!welcome_ && projectWindows().empty()) {
        welcome_ = new CWelcomeFrame;
        CWelcomView* form = welcome_->form();
        connect(form, &CWelcomView::newSystem, this, [this] { commands_.fileNew(); });
        connect(form, &CWelcomView::existingSystem, this, [this] { commands_.fileOpen(); });
        connect(form, &CWelcomView::connectToPanel, this, [this] { commands_.information(); });
        connect(form, &CWelcomView::exitProgram, this, &QWidget::close);
        mdi_->addSubWindow(welcome_);
        welcome_->showMaximized();
    }
    updateMenuBar();
}

void CMainFrame::addProjectWindow(CChildFrame* child) {
    if (welcome_) {
        // The welcome form may be the sender of the command that got here.
        welcome_->hide();
        mdi_->removeSubWindow(welcome_);
        welcome_->deleteLater();
        welcome_ = nullptr;
    }
    mdi_->addSubWindow(child);
    projects_.push_back(child);
    // destroyed is emitted when the CChildFrame part is already gone, so the captured pointer
    // serves only to find the entry in projects_, not to call the window.
    connect(child, &QObject::destroyed, this, [this, child] { projectWindowGone(child); });
    CKalvoDoc& document = child->document();
    connect(&document, &CKalvoDoc::titleChanged, this, &CMainFrame::updateCaption);
    connect(&document, &CKalvoDoc::modifiedChanged, this, &CMainFrame::updateCaption);
    child->showMaximized();
    mdi_->setActiveSubWindow(child);
    updateMenuBar();
}

void CMainFrame::activateProjectWindow(CChildFrame* child) {
    if (child->isMinimized()) child->showNormal();
    mdi_->setActiveSubWindow(child);
}

std::vector<CChildFrame*> CMainFrame::projectWindows() const { return projects_; }

CChildFrame* CMainFrame::activeProject() const {
    // currentSubWindow still names a window while another application has the focus. The search in
    // projects_ rejects the welcome window and a project window that is just being destroyed; the
    // first opened project then steps in, or null when there is none.
    auto* current = qobject_cast<CChildFrame*>(mdi_->currentSubWindow());
    if (current && std::find(projects_.begin(), projects_.end(), current) != projects_.end()) {
        return current;
    }
    return projects_.empty() ? nullptr : projects_.front();
}

FindWindow* CMainFrame::findWindow() const { return findWindow_; }

void CMainFrame::followActiveProject() {
    CChildFrame* child = activeProject();
    CKalvoDoc* document = child ? &child->document() : nullptr;
    editMenu_->follow(document ? &document->undoStack() : nullptr);
    if (findWindow_) findWindow_->setDocument(document);
}

void CMainFrame::showFindWindow() {
    CChildFrame* child = activeProject();
    if (!child) return;
    if (!findWindow_) {
        findWindow_ = new FindWindow(this);
        connect(findWindow_, &FindWindow::placeChosen, this, &CMainFrame::openFoundPlace);
    }
    findWindow_->setDocument(&child->document());
    findWindow_->present();
}

// The place opens in the window of its project that was active last.
void CMainFrame::openFoundPlace(CKalvoDoc* document, const ProjectPlace& place) {
    CChildFrame* window = activeProject();
    if (!window || &window->document() != document) {
        const auto it = std::find_if(projects_.begin(), projects_.end(), [document](CChildFrame* child) {
            return &child->document() == document;
        });
        // The document is only compared by address up to here, so a place whose project has no
        // window left is dropped without touching the document.
        if (it == projects_.end()) return;
        window = *it;
        activateProjectWindow(window);
    }
    if (window->view()) window->view()->openEditorAt(place);
}

void CMainFrame::projectWindowGone(CChildFrame* child) {
    // The entry goes at once, so that activeProject cannot return the dying window in the
    // meantime. The queued part looks at projects_ afresh, since another project may have opened
    // before it runs.
    std::erase(projects_, child);
    // Called from the window's destructor: the area still holds it, so the
    // welcome window comes once it has left.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (projects_.empty()) {
                showWelcome();
            } else {
                updateMenuBar();
            }
            followActiveProject();
        },
        Qt::QueuedConnection);
}

void CMainFrame::arrangeIcons() {
    // Minimised windows in a row along the bottom of the area.
    int left = 0;
    for (QMdiSubWindow* window : mdi_->subWindowList()) {
        if (!window->isMinimized()) continue;
        const QSize size = window->size();
        // Each window starts where the previous one ended: with widths of 160 they stand at 0, 160
        // and 320. The height is subtracted so that the lower edges meet the viewport's bottom.
        window->move(left, mdi_->viewport()->height() - size.height());
        left += size.width();
    }
}

void CMainFrame::showFirstTime(const QSize& projectScreen) {
    // What the window puts around a maximised project window: its bars and
    // the area's frame, as its layout gives them.
    resize(projectScreen * 2);
    // The window is not shown yet, so the layout has to be run by hand; otherwise the area's size
    // would be out of date.
    layout()->activate();
    const int frame = 2 * mdi_->frameWidth();
    const QSize around(width() - mdi_->width() + frame, height() - mdi_->height() + frame);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), projectScreen);
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    restorePlacement(WindowPlacement::firstStart(projectScreen + around, titleBar, available));
}

void CMainFrame::restorePlacement(const WindowPlacement& placement) {
    placement_ = placement;
    if (!placement_.maximized()) placement_.bringOnScreen(availableAreas());
    if (placement_.maximized()) {
        showMaximized();
    } else {
        setGeometry(placement_.rect());
        show();
    }
    // Tracking starts last, so that resize and move events sent while the window is being placed
    // do not overwrite the placement just given.
    tracking_ = true;
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (tracking_) placement_.resized(geometry(), isMaximized(), isMinimized());
}

void CMainFrame::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // The position of a maximised or minimised window says nothing about its normal rectangle, so
    // such moves are not recorded.
    if (tracking_ && !isMaximized() && !isMinimized()) placement_.moved(geometry(), desktopArea());
}

void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && tracking_) {
        placement_.resized(geometry(), isMaximized(), isMinimized());
    }
    // A maximised MDI window puts its own title into the caption; the
    // caption here names the active project instead.
    if (event->type() == QEvent::WindowTitleChange && !caption_.isEmpty() &&
        windowTitle() != caption_) {
        setWindowTitle(caption_);
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // The save question comes before anything is stored: when it returns false, the window stays
    // open and neither placement nor working folder is written.
    if (!commands_.saveAllModified()) {
        event->ignore();
        return;
    }
    if (tracking_) {
        UserSettings settings;
        placement_.save(settings);
    }
    WorkingFolder::remember();
    QMainWindow::closeEvent(event);
}

}  // namespace kalvo::app
