#pragma once

class QAction;
class QObject;

namespace kalvo::app {

// Every command of the main window's menus and toolbar, made once and shared
// by the two menu bars (no project / a project active).
struct FrameActions {
    QAction* fileNew;
    QAction* fileOpen;
    QAction* fileClose;
    QAction* fileSave;
    QAction* fileSaveAs;
    QAction* fileImport;
    QAction* fileExport;
    QAction* filePrint;
    QAction* filePrintPreview;
    QAction* filePrintSetup;
    QAction* fileExit;
    QAction* editFind;
    QAction* viewToolbar;
    QAction* viewStatusBar;
    QAction* panelWrite;
    QAction* panelRead;
    QAction* panelVerify;
    QAction* panelClear;
    QAction* panelInformation;
    QAction* panelFirmware;
    QAction* panelTestRun;
    QAction* windowNew;
    QAction* windowCascade;
    QAction* windowTile;
    QAction* windowArrange;
    QAction* windowNext;      // F6
    QAction* windowPrevious;  // Shift+F6
    QAction* helpTopics;
    QAction* helpAbout;
};

// The actions with their texts, shortcuts and status tips, owned by `owner`.
FrameActions createFrameActions(QObject* owner);

// Marks `action` disabled with a tooltip saying why, or enables it again.
void setAvailable(QAction* action, bool available, const char* whyNot);

}  // namespace kalvo::app
