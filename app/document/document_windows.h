#pragma once

#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "app/document/project_view.h"

namespace kalvo::app {

struct AppServices;
class CChildFrame;
class CKalvoDoc;
class CMainFrame;
class PanelCommands;

// The open projects and their windows (the one document type of the
// program): makes a document with its first window, more windows on the same
// document, and puts the save question when a document's last window closes.
class DocumentWindows : public QObject {
    Q_OBJECT
  public:
    DocumentWindows(AppServices& services, PanelCommands& commands, ProjectViewFactory views,
                    CMainFrame& frame);
    ~DocumentWindows() override;

    // File New once the file is chosen: an empty project in a new window,
    // its screen set up (the first panel), then written at once to `path`.
    CChildFrame* newDocument(const std::string& path);
    // File Open: a project already open only gets its window activated.
    // Null when the file cannot be opened (the reason has been shown).
    CChildFrame* openDocument(const std::string& path);
    // Window New Window: one more window on `document`.
    CChildFrame* newWindow(CKalvoDoc& document);

    // File Close: the save question, then every window of `document`.
    bool closeDocument(CKalvoDoc& document);

    // Before the program ends: the save question for every modified
    // project. False when one is to stay open (Cancel, or its save failed).
    bool saveAllModified();

  private:
    struct Entry;

    CChildFrame* createWindow(Entry& entry);
    bool mayClose(const CChildFrame* frame);
    void windowGone(CChildFrame* frame);
    Entry* findOpen(const std::string& path);
    Entry* find(const CKalvoDoc& document);

    AppServices& services_;
    PanelCommands& commands_;
    ProjectViewFactory views_;
    CMainFrame& frame_;
    std::vector<std::unique_ptr<Entry>> entries_;
    bool closingConfirmed_ = false;
};

}  // namespace kalvo::app
