#pragma once

#include <QMainWindow>
#include <QPointer>
#include <vector>

#include "app/frame/frame_actions.h"
#include "app/startup/window_placement.h"
#include "model/project_place.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace kalvo::app {

class CChildFrame;
class InterchangeMenu;
class CKalvoDoc;
class CWelcomeFrame;
class EditMenu;
class FindWindow;
class FrameCommands;
class HelpKeys;
class PortStatus;
class PortMenu;
class RecentFiles;
struct AppServices;

// The main window: project windows (or the welcome window while there are
// none) in an MDI area, the two menu bars, toolbar and status bar, and the
// window placement kept for the next run.
class CMainFrame : public QMainWindow {
    Q_OBJECT
  public:
    CMainFrame(FrameCommands& commands, AppServices& services, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Shows the window where it was last (maximised or at the stored
    // rectangle, moved onto a screen when it lies off them all);
    // `placement` is then kept up to date and stored on close.
    void restorePlacement(const WindowPlacement& placement);
    // The first start: large enough for a project window that shows
    // `projectScreen` (the main configuration screen's size) whole, centred
    // on the screen, or maximised where the screen is smaller.
    void showFirstTime(const QSize& projectScreen);
    const WindowPlacement& placement() const { return placement_; }

    // The welcome window, when no project window is open.
    void showWelcome();
    CWelcomeFrame* welcomeWindow() const;

    // A new project window: shown maximised, the welcome window gone.
    void addProjectWindow(CChildFrame* child);
    void activateProjectWindow(CChildFrame* child);
    CChildFrame* activeProject() const;
    std::vector<CChildFrame*> projectWindows() const;

    QMdiArea* mdiArea() const { return mdi_; }
    PortMenu* portMenu() const { return portMenu_; }
    PortStatus* portStatus() const { return portStatus_; }
    // The status bar shows the stored port again (a transfer dialog may
    // have stored another).
    void showChosenPort();
    const FrameActions& actions() const { return actions_; }
    EditMenu* editMenu() const { return editMenu_; }
    // Find in Project: null until first asked for.
    FindWindow* findWindow() const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void buildMenus();
    void buildToolbar();
    void connectActions();
    // The menu bar of the current state: with or without a project.
    void updateMenuBar();
    void updateCommandState();
    void updateCaption();
    void fillRecentFiles(QMenu* menu, QAction* before);
    void fillWindowMenu();
    void projectWindowGone(CChildFrame* child);
    // Undo, Redo and Find work on the active project's document.
    void followActiveProject();
    void showFindWindow();
    void openFoundPlace(CKalvoDoc* document, const ProjectPlace& place);
    void arrangeIcons();
    template <typename Method>
    void onActiveProject(Method method);

    FrameCommands& commands_;
    AppServices& services_;
    FrameActions actions_;
    QMdiArea* mdi_;
    QPointer<CWelcomeFrame> welcome_;
    // In the order they were opened.
    std::vector<CChildFrame*> projects_;
    QToolBar* toolbar_ = nullptr;
    HelpKeys* helpKeys_ = nullptr;
    QMenu* fileMenuBare_ = nullptr;
    QMenu* fileMenuProject_ = nullptr;
    InterchangeMenu* interchange_ = nullptr;
    QMenu* viewMenuBare_ = nullptr;
    QMenu* viewMenuProject_ = nullptr;
    PortMenu* portMenu_ = nullptr;
    PortStatus* portStatus_ = nullptr;
    EditMenu* editMenu_ = nullptr;
    QPointer<FindWindow> findWindow_;
    QMenu* panelMenu_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* recentBareEnd_ = nullptr;
    QAction* recentProjectEnd_ = nullptr;
    bool projectMenus_ = false;
    WindowPlacement placement_;
    bool tracking_ = false;
    QString caption_;
};

}  // namespace kalvo::app
