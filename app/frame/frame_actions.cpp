/*
 * Creates the main window's actions in one place, with their texts, shortcuts and tips. None is
 * connected here: the caller gets them in a FrameActions and gives them their work. All belong to
 * the owner passed in. setAvailable later switches an action on or off and keeps its tooltip in
 * step.
 */
#include "app/frame/frame_actions.h"

#include <QAction>
#include <QKeySequence>

#include "app/app_texts.h"

namespace kalvo::app {
namespace {

// A menu text may carry its shortcut after a tab ("&New\tCtrl+N"): the
// action shows the text and owns the shortcut.
QAction* makeAction(QObject* owner, const char* text, const char* statusTip = nullptr) {
    const QString full(text);
    const qsizetype tab = full.indexOf('\t');
    auto* action = new QAction(tab < 0 ? full : full.left(tab), owner);
    // For "&New\tCtrl+N" the tab is at 4, so the text is "&New" and the shortcut "Ctrl+N". Without
    // a tab the whole text is shown and no shortcut is set.
    if (tab >= 0) action->setShortcut(QKeySequence(full.mid(tab + 1)));
    if (statusTip) action->setStatusTip(statusTip);
    return action;
}

}  // namespace

FrameActions createFrameActions(QObject* owner) {
    namespace t = app_texts;
    // The braces set the pointers to null, so a member not assigned below can be told from a real
    // action.
    FrameActions a{};
    a.fileNew = makeAction(owner, t::kFileNew, t::kTipNew);
    a.fileOpen = makeAction(owner, t::kFileOpen, t::kTipOpen);
    a.fileClose = makeAction(owner, t::kFileClose, t::kTipClose);
    a.fileSave = makeAction(owner, t::kFileSave, t::kTipSave);
    a.fileSaveAs = makeAction(owner, t::kFileSaveAs, t::kTipSaveAs);
    a.fileImport = makeAction(owner, t::kFileImport, t::kTipImport);
    a.fileExport = makeAction(owner, t::kFileExport, t::kTipExport);
    a.filePrint = makeAction(owner, t::kFilePrint, t::kTipPrint);
    a.filePrintPreview = makeAction(owner, t::kFilePrintPreview, t::kTipPrintPreview);
    a.filePrintSetup = makeAction(owner, t::kFilePrintSetup, t::kTipPrintSetup);
    a.fileExit = makeAction(owner, t::kFileExit, t::kTipExit);
    a.editFind = makeAction(owner, t::kEditFind, t::kTipFind);
    a.viewToolbar = makeAction(owner, t::kViewToolbar);
    a.viewStatusBar = makeAction(owner, t::kViewStatusBar);
    a.viewToolbar->setCheckable(true);
    a.viewStatusBar->setCheckable(true);
    a.panelWrite = makeAction(owner, t::kPanelWrite, t::kTipWrite);
    a.panelRead = makeAction(owner, t::kPanelRead, t::kTipRead);
    a.panelVerify = makeAction(owner, t::kPanelVerify, t::kTipVerify);
    a.panelClear = makeAction(owner, t::kPanelClear, t::kTipClear);
    a.panelInformation = makeAction(owner, t::kPanelInformation, t::kTipInformation);
    a.panelFirmware = makeAction(owner, t::kPanelFirmware, t::kTipFirmware);
    a.panelTestRun = makeAction(owner, t::kPanelTestRun, t::kTipTestRun);
    // Replaces the tooltip Qt would derive from the menu text. A call of setAvailable on this
    // action overwrites it.
    a.panelTestRun->setToolTip(t::kToolTipTestRun);
    a.windowNew = makeAction(owner, t::kWindowNew);
    a.windowCascade = makeAction(owner, t::kWindowCascade);
    a.windowTile = makeAction(owner, t::kWindowTile);
    a.windowArrange = makeAction(owner, t::kWindowArrange);
    // This action and windowPrevious have no text and exist for their keys. A shortcut works only
    // once its action has been added to a widget.
    a.windowNext = new QAction(owner);
    a.windowNext->setShortcut(QKeySequence(Qt::Key_F6));
    a.windowPrevious = new QAction(owner);
    a.windowPrevious->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));
    a.helpTopics = makeAction(owner, t::kHelpTopics, t::kTipHelpTopics);
    a.helpAbout = makeAction(owner, t::kHelpAbout, t::kTipAbout);
    return a;
}

void setAvailable(QAction* action, bool available, const char* whyNot) {
    action->setEnabled(available);
    // An available action shows its own name, "&Save" as "Save"; a disabled one shows the reason.
    // text() returns a copy, so the menu keeps its mnemonic.
    action->setToolTip(available ? action->text().remove('&') : QString(whyNot));
}

}  // namespace kalvo::app
