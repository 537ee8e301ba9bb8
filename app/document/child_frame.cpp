/*
 * Shows one project in an MDI subwindow and keeps its caption in step with the document. The
 * constructor has the view factory build the screen inside a scroll area, then connects the
 * document's signals: a replaced project refreshes the screen, a step has it show the project
 * again. The screen calls back through the host methods, which hand this window's document to the
 * panel commands.
 */
#include "app/document/child_frame.h"

#include <QCloseEvent>
#include <QScrollArea>

#include "app/document/kalvo_doc.h"
#include "app/frame/brand_art.h"
#include "app/transfer/panel_commands.h"
#include "common/help_topics.h"

namespace kalvo::app {

CChildFrame::CChildFrame(CKalvoDoc& document, PanelCommands& commands,
                         const ProjectViewFactory& views, QWidget* parent)
    : QMdiSubWindow(parent), document_(document), commands_(commands) {
    // Closing deletes the window instead of hiding it; its destroyed signal is how DocumentWindows
    // learns to drop its pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(programIcon());
    setProperty(help::kTopicProperty, QString::fromLatin1(help::kMainScreen.data(),
                                                          help::kMainScreen.size()));
    // A window smaller than the screen's form scrolls instead of clipping it.
    auto* scroller = new QScrollArea(this);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    // Without a factory view_ stays null, hence the checks before later uses.
    if (views) view_ = views(document_, *this, scroller);
    if (view_) scroller->setWidget(view_->widget());
    setWidget(scroller);

    connect(&document_, &CKalvoDoc::titleChanged, this, &CChildFrame::updateTitle);
    connect(&document_, &CKalvoDoc::modifiedChanged, this, &CChildFrame::updateTitle);
    connect(&document_, &CKalvoDoc::projectReplaced, this, [this] {
        if (view_) view_->refreshFromProject();
    });
    // A change made in any window of the project, and Undo and Redo.
    connect(&document_, &CKalvoDoc::projectChanged, this, [this] {
        if (view_) view_->showProjectAgain();
    });
    updateTitle();
}

CChildFrame::~CChildFrame() = default;

void CChildFrame::updateTitle() {
    // Qt shows the [*] mark as an asterisk only while the window is flagged modified: a.kvx
    // becomes a.kvx*.
    setWindowTitle(document_.title() + QStringLiteral("[*]"));
    setWindowModified(document_.isModified());
}

void CChildFrame::documentModified() { updateTitle(); }

void CChildFrame::writeToPanel() { commands_.writeToPanel(document_); }

void CChildFrame::readFromPanel() { commands_.readFromPanel(document_); }

void CChildFrame::verifyPanel() { commands_.verifyPanel(document_); }

void CChildFrame::closeProject() { close(); }

void CChildFrame::closeEvent(QCloseEvent* event) {
    if (closeCheck_ && !closeCheck_()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

}  // namespace kalvo::app
