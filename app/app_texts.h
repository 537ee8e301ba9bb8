#pragma once

// Every text the desktop program's own windows show: the application, the
// main window and its menus, the welcome window, the About box and the
// document commands. The transfer dialogs keep theirs in transfer_texts.h.

namespace kalvo::app_texts {

// ---- The application ----
inline constexpr char kAppName[] = "Kalvo";
inline constexpr char kMainTitle[] = "Kalvo  Programming Software";
inline constexpr char kVersionLine[] = "Kalvo Version 1.03";
inline constexpr char kVersion[] = "Version 1.03";

// ---- Document type ----
// The open and save dialogs offer the document type's filter first.
inline constexpr char kDocumentFilter[] = "*.kvx|*.kvx|All Files (*.*)|*.*||";
inline constexpr char kDocumentExtension[] = "kvx";
inline constexpr char kCreateProjectTitle[] = "Create Project";
inline constexpr char kOpenTitle[] = "Open";
inline constexpr char kSaveAsTitle[] = "Save As";
// "%1" takes the document's title (its file name).
inline constexpr char kSaveChangesQuestion[] = "Save changes to %1?";

// ---- Menus ----
inline constexpr char kMenuFile[] = "&File";
inline constexpr char kMenuViewNoProject[] = "&View";
inline constexpr char kMenuViewProject[] = "V&iew";
// "&Panel" owns Alt+P, so the Port menu takes Alt+O.
inline constexpr char kMenuPort[] = "P&ort";
inline constexpr char kMenuPanel[] = "&Panel";
inline constexpr char kMenuEdit[] = "&Edit";
inline constexpr char kMenuWindow[] = "&Window";
inline constexpr char kMenuHelp[] = "&Help";

inline constexpr char kFileNew[] = "&New\tCtrl+N";
inline constexpr char kFileOpen[] = "&Open...\tCtrl+O";
inline constexpr char kFileClose[] = "&Close";
inline constexpr char kFileSave[] = "&Save\tCtrl+S";
inline constexpr char kFileSaveAs[] = "Save &As...";
inline constexpr char kFileImport[] = "&Import Configuration...";
inline constexpr char kFileExport[] = "&Export Configuration...";
inline constexpr char kFilePrint[] = "&Print...\tCtrl+P";
inline constexpr char kFilePrintPreview[] = "Print Pre&view";
inline constexpr char kFilePrintSetup[] = "P&rint Setup...";
inline constexpr char kFileExit[] = "E&xit";

// Undo and Redo name the step they take back or make again after these
// ("&Undo Message edit").
inline constexpr char kEditUndo[] = "&Undo";
inline constexpr char kEditRedo[] = "&Redo";
inline constexpr char kEditFind[] = "&Find in Project...\tCtrl+F";

inline constexpr char kViewToolbar[] = "&Toolbar";
inline constexpr char kViewStatusBar[] = "&Status Bar";

inline constexpr char kPanelWrite[] = "&Write to Panel";
inline constexpr char kPanelRead[] = "Rea&d from Panel";
inline constexpr char kPanelVerify[] = "&Verify";
inline constexpr char kPanelClear[] = "&Clear Memory";
inline constexpr char kPanelInformation[] = "&Information";
inline constexpr char kPanelFirmware[] = "&Upgrade Firmware";
inline constexpr char kPanelTestRun[] = "&Test Run";

inline constexpr char kWindowNew[] = "&New Window";
inline constexpr char kWindowCascade[] = "&Cascade";
inline constexpr char kWindowTile[] = "&Tile";
inline constexpr char kWindowArrange[] = "&Arrange Icons";

inline constexpr char kHelpTopics[] = "&Help Topics";
inline constexpr char kHelpAbout[] = "&About Kalvo...";

// "COM&1".."COM&4": the number in place of "%1".
inline constexpr char kComPortEntry[] = "COM&%1";
inline constexpr char kComPortName[] = "COM%1";

// The toolbar's overflow button.
inline constexpr char kMoreTools[] = "More tools";

// Status bar.
inline constexpr char kReady[] = "Ready";
// The port the panel commands use ("Port: COM1"), or kNoPortChosen.
inline constexpr char kPortStatus[] = "Port: %1";
inline constexpr char kNoPortChosen[] = "none chosen";

// Entries whose target is not part of this build say so instead of doing
// nothing.
inline constexpr char kHelpNotAvailable[] = "Help is not available yet.";
inline constexpr char kImportNotAvailable[] =
    "Import is not available yet: it needs the main configuration screen.";

// Status tips of the menu entries (shown in the status bar).
inline constexpr char kTipNew[] = "Create a new project";
inline constexpr char kTipOpen[] = "Open an existing project";
inline constexpr char kTipClose[] = "Close the active project";
inline constexpr char kTipSave[] = "Save the active project";
inline constexpr char kTipSaveAs[] = "Save the active project with a new name";
inline constexpr char kTipImport[] = "Replace the current panel with an exported configuration";
inline constexpr char kTipExport[] = "Save the current panel's configuration to its own file";
inline constexpr char kTipPrint[] = "Print the project documentation";
inline constexpr char kTipPrintPreview[] = "Show the project documentation as it will be printed";
inline constexpr char kTipPrintSetup[] = "Change the printer and printing options";
inline constexpr char kTipExit[] = "Quit the application; prompts to save projects";
inline constexpr char kTipWrite[] = "Write the current panel's program to the panel";
inline constexpr char kTipRead[] = "Read the program from the panel into this project";
inline constexpr char kTipVerify[] = "Compare the panel's program with this project";
inline constexpr char kTipClear[] = "Clear the panel's memory";
inline constexpr char kTipInformation[] = "Show what the connected panel reports about itself";
inline constexpr char kTipFirmware[] = "Load new firmware into the panel";
inline constexpr char kTipTestRun[] =
    "Try the selected panel on a virtual panel beside a virtual PLC, before any hardware exists";
inline constexpr char kToolTipTestRun[] = "Test Run: try the selected panel";
inline constexpr char kTipPort[] = "Use this serial port for the panel";
inline constexpr char kTipUndo[] = "Take back the last change to the project";
inline constexpr char kTipRedo[] = "Make the change last taken back again";
inline constexpr char kTipFind[] = "Find a text, an address or a tag name in the project";

// Steps of the undo stack that the windows make themselves (the main screen
// names its own).
inline constexpr char kStepReadFromPanel[] = "Read from Panel";
inline constexpr char kStepImportMessages[] = "Import Messages";
inline constexpr char kTipHelpTopics[] = "List the help topics";
inline constexpr char kTipAbout[] = "Show program information and version";

// ---- The welcome window ----
inline constexpr char kWelcomeTitle[] = "Welcome to Kalvo Programming Software";
inline constexpr char kWelcomeSubtitle[] = "Kalvo Panel Main Configuration Screen ";
inline constexpr char kWelcomeNew[] = "&New System";
inline constexpr char kWelcomeExisting[] = "&Existing System";
inline constexpr char kWelcomeConnect[] =
    "&Connect to Panel\nView panel status\n && Firmware version";
inline constexpr char kWelcomeExit[] = "E&xit Kalvo Editor";
inline constexpr char kWelcomePicture[] = "Kalvo operator panel";

// ---- About box ----
inline constexpr char kAboutTitle[] = "About Kalvo";
inline constexpr char kOk[] = "OK";
inline constexpr char kProgramIcon[] = "Program icon";

}  // namespace kalvo::app_texts
