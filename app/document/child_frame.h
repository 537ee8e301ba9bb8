#pragma once

#include <QMdiSubWindow>
#include <functional>
#include <memory>

#include "app/document/project_view.h"
#include "editors/main_screen/main_screen_host.h"

namespace kalvo::app {

class CKalvoDoc;
class PanelCommands;

// The window of one project inside the main window: shown maximised, titled
// with the document's file name ("*" while modified), holding the project's
// main configuration screen. It is the screen's host: the screen's transfer
// buttons and "Exit" end up here.
class CChildFrame : public QMdiSubWindow, public editors::MainScreenHost {
    Q_OBJECT
  public:
    CChildFrame(CKalvoDoc& document, PanelCommands& commands, const ProjectViewFactory& views,
                QWidget* parent = nullptr);
    ~CChildFrame() override;

    CKalvoDoc& document() { return document_; }
    // Null while the program has no main configuration screen.
    ProjectView* view() { return view_.get(); }

    // Asked before the window closes; false keeps it open. The owner uses
    // it to put the save question when the document's last window closes.
    void setCloseCheck(std::function<bool()> check) { closeCheck_ = std::move(check); }

    // MainScreenHost. The document has recorded the screen's change and
    // said so; nothing is left to do here but the caption.
    void documentModified() override;
    void writeToPanel() override;
    void readFromPanel() override;
    void verifyPanel() override;
    void closeProject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void updateTitle();

    CKalvoDoc& document_;
    PanelCommands& commands_;
    std::unique_ptr<ProjectView> view_;
    std::function<bool()> closeCheck_;
};

}  // namespace kalvo::app
