// The main window's menus and toolbar: both menu bars, which commands are
// available, the recent files and the window list.
#include <QDir>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include "app/app_services.h"
#include "app/app_texts.h"
#include "app/document/child_frame.h"
#include "app/document/kalvo_doc.h"
#include "app/frame/edit_menu.h"
#include "app/frame/frame_commands.h"
#include "app/frame/help_keys.h"
#include "app/frame/main_frame.h"
#include "app/frame/port_menu.h"
#include "app/interchange/interchange_menu.h"
#include "app/interaction/program_text.h"
#include "app/startup/recent_files.h"
#include "app/testrun/test_run_icon.h"
#include "common/help_topics.h"
#include "common/help_viewer.h"
#include "report/print_commands.h"

namespace kalvo::app {
namespace {

constexpr int kRecentTextWidth = 60;  // characters of a recent-file entry

}  // namespace

// Builds every menu once, whichever bar is shown; updateMenuBar later only moves them in and out
// of the bar. It needs actions_ filled, and must run before buildToolbar, which takes actions from
// editMenu_. File and View exist twice because their contents or titles differ between the two
// bars.
void CMainFrame::buildMenus() {
    namespace t = app_texts;
    const FrameActions& a = actions_;

    fileMenuBare_ = new QMenu(t::kMenuFile, this);
    fileMenuBare_->addActions({a.fileNew, a.fileOpen});
    fileMenuBare_->addSeparator();
    fileMenuBare_->addAction(a.filePrintSetup);
    fileMenuBare_->addSeparator();
    // This separator marks the place for recent files: fillRecentFiles inserts its entries before
    // it, between the previous separator and Exit. With no recent files the two separators are
    // adjacent, and QMenu draws them as one.
    recentBareEnd_ = fileMenuBare_->addSeparator();
    fileMenuBare_->addAction(a.fileExit);

    fileMenuProject_ = new QMenu(t::kMenuFile, this);
    fileMenuProject_->addActions({a.fileNew, a.fileOpen, a.fileClose, a.fileSave, a.fileSaveAs});
    fileMenuProject_->addSeparator();
    fileMenuProject_->addActions({a.fileImport, a.fileExport});
    fileMenuProject_->addSeparator();
    // The menu is given a function instead of a window, so it can ask for the active project at
    // the time it needs one.
    interchange_ = new InterchangeMenu(services_, [this] { return activeProject(); }, this);
    interchange_->addTo(fileMenuProject_);
    fileMenuProject_->addSeparator();
    fileMenuProject_->addActions({a.filePrint, a.filePrintPreview, a.filePrintSetup});
    fileMenuProject_->addSeparator();
    recentProjectEnd_ = fileMenuProject_->addSeparator();
    fileMenuProject_->addAction(a.fileExit);
    fillRecentFiles(fileMenuBare_, recentBareEnd_);
    fillRecentFiles(fileMenuProject_, recentProjectEnd_);

    editMenu_ = new EditMenu(a.editFind, this);

    viewMenuBare_ = new QMenu(t::kMenuViewNoProject, this);
    viewMenuBare_->addActions({a.viewToolbar, a.viewStatusBar});
    viewMenuProject_ = new QMenu(t::kMenuViewProject, this);
    viewMenuProject_->addActions({a.viewToolbar, a.viewStatusBar});

    portMenu_ = new PortMenu(t::kMenuPort, this);

    panelMenu_ = new QMenu(t::kMenuPanel, this);
    panelMenu_->addActions({a.panelWrite, a.panelRead, a.panelVerify});
    panelMenu_->addSeparator();
    panelMenu_->addActions({a.panelClear, a.panelInformation, a.panelFirmware});
    panelMenu_->addSeparator();
    panelMenu_->addAction(a.panelTestRun);

    windowMenu_ = new QMenu(t::kMenuWindow, this);
    // The window list is made anew at every opening, so titles, modified marks and the check mark
    // are current without following each change.
    connect(windowMenu_, &QMenu::aboutToShow, this, &CMainFrame::fillWindowMenu);

    helpMenu_ = new QMenu(t::kMenuHelp, this);
    helpMenu_->addAction(a.helpTopics);
    helpMenu_->addSeparator();
    helpMenu_->addAction(a.helpAbout);
    // Help availability is checked again at each opening, because a help window can be installed
    // after the last update.
    connect(helpMenu_, &QMenu::aboutToShow, this, &CMainFrame::updateCommandState);

    // QMenu hides tooltips by default, and the reason setAvailable gives for a disabled command
    // would not be seen.
    for (QMenu* menu : {fileMenuBare_, fileMenuProject_, panelMenu_, helpMenu_}) {
        menu->setToolTipsVisible(true);
    }
    // Window switching keys work whatever menu bar is shown.
    addActions({a.windowNext, a.windowPrevious});
}

void CMainFrame::buildToolbar() {
    const FrameActions& a = actions_;
    QStyle* look = style();
    // The icons belong to the shared actions, so the menus get them as well, not only the toolbar.
    a.fileNew->setIcon(look->standardIcon(QStyle::SP_FileIcon));
    a.fileOpen->setIcon(look->standardIcon(QStyle::SP_DirOpenIcon));
    a.fileSave->setIcon(look->standardIcon(QStyle::SP_DialogSaveButton));
    a.panelWrite->setIcon(look->standardIcon(QStyle::SP_ArrowUp));
    a.panelRead->setIcon(look->standardIcon(QStyle::SP_ArrowDown));
    a.panelVerify->setIcon(look->standardIcon(QStyle::SP_DialogApplyButton));
    a.panelTestRun->setIcon(testRunIcon());
    a.helpTopics->setIcon(look->standardIcon(QStyle::SP_TitleBarContextHelpButton));
    a.helpAbout->setIcon(look->standardIcon(QStyle::SP_MessageBoxInformation));

    // The text is also a menu entry with a "&" before its shortcut letter; as a toolbar title it
    // must lose that sign, so "&Tools" would become "Tools".
    toolbar_ = addToolBar(QString(app_texts::kViewToolbar).remove('&'));
    toolbar_->setObjectName(QStringLiteral("mainToolbar"));
    toolbar_->addActions({a.fileNew, a.fileOpen, a.fileSave});
    toolbar_->addSeparator();
    toolbar_->addActions({editMenu_->undoAction(), editMenu_->redoAction(), a.editFind});
    toolbar_->addSeparator();
    toolbar_->addActions({a.panelWrite, a.panelRead, a.panelVerify, a.panelTestRun});
    toolbar_->addSeparator();
    toolbar_->addActions({a.helpTopics, a.helpAbout});
    // The toolbar's overflow button is nameless otherwise.
    if (auto* more = toolbar_->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
        more->setAccessibleName(app_texts::kMoreTools);
    }

    // connectActions has not run yet, so these calls set the check marks without calling
    // setVisible.
    a.viewToolbar->setChecked(true);
    a.viewStatusBar->setChecked(true);
}

// Calls a CChildFrame method without arguments on the active project's window, or does nothing
// when there is none. The template's body is in this source file, so only code here can use it.
template <typename Method>
void CMainFrame::onActiveProject(Method method) {
    if (CChildFrame* child = activeProject()) (child->*method)();
}

// Ties each action to its work. The handlers look up the active project when they are triggered,
// not when they are connected, so they follow window switches without reconnecting. Those that
// need a project test for null themselves and do not depend on the action being disabled.
void CMainFrame::connectActions() {
    const FrameActions& a = actions_;
    connect(a.fileNew, &QAction::triggered, this, [this] { commands_.fileNew(); });
    connect(a.fileOpen, &QAction::triggered, this, [this] { commands_.fileOpen(); });
    connect(a.fileClose, &QAction::triggered, this, [this] {
        if (CChildFrame* child = activeProject()) commands_.closeDocument(*child);
    });
    connect(a.fileSave, &QAction::triggered, this, [this] {
        if (CChildFrame* child = activeProject()) child->document().save();
    });
    connect(a.fileSaveAs, &QAction::triggered, this, [this] {
        if (CChildFrame* child = activeProject()) child->document().saveAs();
    });
    connect(a.fileImport, &QAction::triggered, this, [this] {
        CChildFrame* child = activeProject();
        if (child && child->view()) child->view()->importConfiguration();
    });
    connect(a.fileExport, &QAction::triggered, this, [this] {
        if (CChildFrame* child = activeProject()) child->document().exportConfiguration();
    });
    connect(a.filePrint, &QAction::triggered, this, [this] {
        if (CChildFrame* child = activeProject()) {
            report::printProject(this, *child->document().project(), services_.printer(),
                                 services_.ui, child->document().title().toStdString());
        }
    });
    connect(a.filePrintPreview, &QAction::triggered, this, [this] {
        if (CChildFrame* child = activeProject()) {
            report::previewProject(this, *child->document().project(), services_.printer(),
                                   services_.ui, child->document().title().toStdString());
        }
    });
    connect(a.filePrintSetup, &QAction::triggered, this,
            [this] { report::pageSetup(this, services_.printer()); });
    // Exit is an ordinary close, so it passes through closeEvent with its save question and can be
    // called off there.
    connect(a.fileExit, &QAction::triggered, this, &QWidget::close);
    connect(a.editFind, &QAction::triggered, this, &CMainFrame::showFindWindow);

    connect(a.viewToolbar, &QAction::toggled, this, [this](bool on) { toolbar_->setVisible(on); });
    connect(a.viewStatusBar, &QAction::toggled, this,
            [this](bool on) { statusBar()->setVisible(on); });

    connect(a.panelWrite, &QAction::triggered, this,
            [this] { onActiveProject(&CChildFrame::writeToPanel); });
    connect(a.panelRead, &QAction::triggered, this,
            [this] { onActiveProject(&CChildFrame::readFromPanel); });
    connect(a.panelVerify, &QAction::triggered, this,
            [this] { onActiveProject(&CChildFrame::verifyPanel); });
    connect(a.panelClear, &QAction::triggered, this, [this] { commands_.clearMemory(); });
    connect(a.panelInformation, &QAction::triggered, this, [this] { commands_.information(); });
    // The active project is handed over as a pointer that may be null, since this command is also
    // available without a project.
    connect(a.panelFirmware, &QAction::triggered, this,
            [this] { commands_.upgradeFirmware(activeProject()); });
    connect(a.panelTestRun, &QAction::triggered, this, [this] {
        if (CChildFrame* child = activeProject()) commands_.testRun(*child);
    });

    connect(a.windowNew, &QAction::triggered, this, [this] {
        if (CChildFrame* child = activeProject()) commands_.newWindow(*child);
    });
    connect(a.windowCascade, &QAction::triggered, mdi_, &QMdiArea::cascadeSubWindows);
    connect(a.windowTile, &QAction::triggered, mdi_, &QMdiArea::tileSubWindows);
    connect(a.windowArrange, &QAction::triggered, this, &CMainFrame::arrangeIcons);
    connect(a.windowNext, &QAction::triggered, mdi_, &QMdiArea::activateNextSubWindow);
    connect(a.windowPrevious, &QAction::triggered, mdi_, &QMdiArea::activatePreviousSubWindow);

    connect(a.helpTopics, &QAction::triggered, this,
            [] { showHelpTopic(std::string(help::kContents)); });
    connect(a.helpAbout, &QAction::triggered, this, [this] { commands_.about(); });
}

void CMainFrame::updateMenuBar() {
    const bool project = !projectWindows().empty();
    QMenuBar* bar = menuBar();
    // The bar is rebuilt only when it is empty, as on the first call, or when the first project
    // opens or the last one goes. Opening a second project compares true with true and leaves the
    // bar alone. clear() takes the menus out without deleting them, as the main window owns them.
    if (bar->actions().isEmpty() || project != projectMenus_) {
        bar->clear();
        if (project) {
            // The casts give all entries the type QMenu*, which the braced list needs for its type
            // to be deduced.
            for (QMenu* menu : {fileMenuProject_, static_cast<QMenu*>(editMenu_), panelMenu_, viewMenuProject_,
                                static_cast<QMenu*>(portMenu_), windowMenu_, helpMenu_}) {
                bar->addMenu(menu);
            }
        } else {
            for (QMenu* menu :
                 {fileMenuBare_, viewMenuBare_, static_cast<QMenu*>(portMenu_), helpMenu_}) {
                bar->addMenu(menu);
            }
        }
        projectMenus_ = project;
    }
    // These two run even when the bar stays the same, because the active project may have changed.
    updateCommandState();
    updateCaption();
}

// Enables or disables the commands according to whether there is an active project. It runs on
// window activation, on menu bar updates and when the Help menu opens; a new command that depends
// on a project belongs in the list below.
void CMainFrame::updateCommandState() {
    const FrameActions& a = actions_;
    const CChildFrame* child = activeProject();
    const bool project = child != nullptr;
    for (QAction* action : {a.fileClose, a.fileSave, a.fileSaveAs, a.fileExport, a.editFind,
                            a.panelWrite, a.panelRead, a.panelVerify, a.panelTestRun, a.windowNew}) {
        action->setEnabled(project);
    }
    // Import works through the project window's view, so it needs both the project and that view.
    setAvailable(a.fileImport, project && const_cast<CChildFrame*>(child)->view(),
                 app_texts::kImportNotAvailable);
    if (!project) a.fileImport->setEnabled(false);
    a.filePrint->setEnabled(project);
    a.filePrintPreview->setEnabled(project);
    interchange_->updateEnabled();
    setAvailable(a.helpTopics, helpAvailable(), app_texts::kHelpNotAvailable);
}

void CMainFrame::fillRecentFiles(QMenu* menu, QAction* before) {
    // Only entries marked with the property are removed, so fixed commands and separators stay.
    // actions() returns a copy of the list, which allows removal during the loop.
    for (QAction* action : menu->actions()) {
        if (action->property("recentFile").isValid()) {
            menu->removeAction(action);
            // Deletion has to wait: if openRecent changes the list, this runs inside the triggered
            // handler of one of these entries, whose lambda still owns the path in use.
            action->deleteLater();
        }
    }
    const QFontMetrics metrics(menu->font());
    // The limit is in pixels: with an average character width of 7 it is 420. Cutting in the
    // middle keeps the start of the path and the file name readable.
    const int width = metrics.averageCharWidth() * kRecentTextWidth;
    int number = 1;
    for (const std::string& path : services_.recentFiles.paths()) {
        const QString shown =
            metrics.elidedText(QDir::toNativeSeparators(programText(path)), Qt::ElideMiddle, width);
        // The number is filled in first and the path last, so a "%1" inside a path is not taken
        // for a placeholder. The first entry reads "&1" and the path, which makes 1 its shortcut
        // key.
        auto* entry = new QAction(QStringLiteral("&%1 %2").arg(number++).arg(shown), menu);
        entry->setProperty("recentFile", true);
        entry->setStatusTip(programText(path));
        // The path is captured by value, because the list it comes from can change while the menu
        // entry lives on.
        connect(entry, &QAction::triggered, this, [this, path] { commands_.openRecent(path); });
        // Inserting each entry before the same separator keeps them in the order of the list.
        menu->insertAction(before, entry);
    }
}

void CMainFrame::fillWindowMenu() {
    const FrameActions& a = actions_;
    // clear() deletes the window entries, which the menu owns, but not the four commands, which
    // belong to the main window and are added again.
    windowMenu_->clear();
    windowMenu_->addActions({a.windowNew, a.windowCascade, a.windowTile, a.windowArrange});
    const std::vector<CChildFrame*> windows = projectWindows();
    if (windows.empty()) return;
    windowMenu_->addSeparator();
    const CChildFrame* active = activeProject();
    int number = 1;
    for (CChildFrame* child : windows) {
        QString title = child->windowTitle();
        // A menu does not interpret "[*]" as a window title does, so it is replaced by hand:
        // "Plan[*]" becomes "Plan*" when modified and "Plan" otherwise.
        title.replace(QStringLiteral("[*]"), child->isWindowModified() ? QStringLiteral("*") : "");
        QAction* entry = windowMenu_->addAction(QStringLiteral("&%1 %2").arg(number++).arg(title));
        entry->setCheckable(true);
        // The check mark follows activeProject, so exactly one entry has it, even when the area
        // has no current project window and the first opened one is used.
        entry->setChecked(child == active);
        connect(entry, &QAction::triggered, this, [this, child] { activateProjectWindow(child); });
    }
}

}  // namespace kalvo::app
