#pragma once

#include <QString>
#include <functional>
#include <string>

#include "app/transfer/panel_look.h"

class QWidget;

namespace kalvo {
struct CompletenessReport;
class TVyCommJob;
}  // namespace kalvo

namespace kalvo::app {

struct AppServices;
class CKalvoDoc;

// The pieces of the main configuration screen the panel commands show when
// the program is built with it: the panel pictures and descriptions, the
// "Incomplete data" notice and the log window. Without them the notice and
// the log text go through the interaction seam as plain boxes.
struct PanelCommandScreens {
    PanelLook look;
    std::function<void(const CompletenessReport& report, QWidget* parent)> incompleteNotice;
    // The log window showing `text` (Verify's outcome and what differs).
    std::function<void(const std::string& text, QWidget* parent)> showLog;
};

// The Panel menu: Write to Panel, Read from Panel, Verify, Clear Memory,
// Information and Upgrade Firmware, each with its trace, questions, progress
// dialog and outcome.
class PanelCommands {
  public:
    explicit PanelCommands(AppServices& services, PanelCommandScreens screens = {});

    // The window the dialogs belong to (the main window).
    void setParentWindow(QWidget* window) { parent_ = window; }
    // Called after a progress dialog closed: its Start stores the port.
    void setPortStored(std::function<void()> stored) { portStored_ = std::move(stored); }
    void setScreens(PanelCommandScreens screens) { screens_ = std::move(screens); }
    const PanelCommandScreens& screens() const { return screens_; }

    void writeToPanel(CKalvoDoc& document);
    // On success the panel's project replaces the document's (when they
    // differ) and the document counts as modified.
    void readFromPanel(CKalvoDoc& document);
    void verifyPanel(CKalvoDoc& document);
    void clearMemory();
    void information();
    // `document` may be null (no project open).
    void upgradeFirmware(CKalvoDoc* document);

  private:
    // Shows the progress dialog for `job` until it closes and its worker has
    // ended; true when the sequence succeeded.
    bool runJob(TVyCommJob& job);
    void showIncomplete(const CompletenessReport& report);
    void showDifferences(const std::string& text);

    AppServices& services_;
    PanelCommandScreens screens_;
    QWidget* parent_ = nullptr;
    std::function<void()> portStored_;
};

}  // namespace kalvo::app
