/*
 * Builds three menu actions and runs their commands on the project window that is active when the
 * action is triggered. Export and import work on that project's current panel, comparing on the
 * whole project. File choices go through the shared interaction object, and cancelling one ends
 * the command with nothing changed.
 */
#include "app/interchange/interchange_menu.h"

#include <QAction>
#include <QMenu>

#include "app/app_services.h"
#include "app/document/child_frame.h"
#include "app/document/kalvo_doc.h"
#include "app/interchange/interchange_menu_texts.h"
#include "comm/transfer/verify_differences.h"
#include "common/help_topics.h"
#include "common/user_interaction.h"
#include "editors/messages/message_import_run.h"
#include "editors/widgets/log_window.h"
#include "interchange/interchange_texts.h"
#include "interchange/message_csv.h"
#include "interchange/text_fill.h"
#include "model/file_access.h"
#include "model/project.h"
#include "model/project_document.h"

namespace kalvo::app {
namespace {

namespace texts = interchange_texts;
namespace menu = interchange_menu_texts;
using interchange::fill;

// `owner` becomes the action's parent and deletes it, so the class can keep plain pointers.
QAction* makeAction(QObject* owner, const char* name, const char* text, const char* tip) {
    auto* action = new QAction(QString::fromLatin1(text), owner);
    action->setObjectName(QString::fromLatin1(name));
    action->setStatusTip(QString::fromLatin1(tip));
    return action;
}

// Cuts after the last separator of either kind, so "jobs\old/a.txt" gives "a.txt". A path without
// a separator comes back whole.
std::string fileNamePart(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

}  // namespace

InterchangeMenu::InterchangeMenu(AppServices& services,
                                 std::function<CChildFrame*()> activeProject, QWidget* parent)
    : QObject(parent),
      services_(services),
      activeProject_(std::move(activeProject)),
      parent_(parent),
      export_(makeAction(this, "exportMessagesAction", menu::kExportMessages, menu::kTipExport)),
      import_(makeAction(this, "importMessagesAction", menu::kImportMessages, menu::kTipImport)),
      compare_(makeAction(this, "compareWithFileAction", menu::kCompareWithFile,
                          menu::kTipCompare)) {
    // Wraps a command as a slot. The active window is asked for at each trigger, not when
    // connecting, because it changes while the program runs; with no active window the trigger
    // does nothing.
    const auto onActive = [this](void (InterchangeMenu::*command)(CChildFrame&)) {
        return [this, command] {
            if (CChildFrame* child = activeProject_()) (this->*command)(*child);
        };
    };
    connect(export_, &QAction::triggered, this, onActive(&InterchangeMenu::exportMessages));
    connect(import_, &QAction::triggered, this, onActive(&InterchangeMenu::importMessages));
    connect(compare_, &QAction::triggered, this, onActive(&InterchangeMenu::compareWithFile));
}

void InterchangeMenu::addTo(QMenu* menu) {
    menu->addActions({export_, import_, compare_});
    connect(menu, &QMenu::aboutToShow, this, &InterchangeMenu::updateEnabled);
    // The signal only comes when the menu opens, so the first state has to be set here.
    updateEnabled();
}

void InterchangeMenu::updateEnabled() {
    const CChildFrame* child = activeProject_();
    // `child` is tested first because the document can only be reached through a window. A project
    // without a current panel switches off export and import but leaves comparing available.
    const bool panel = child && const_cast<CChildFrame*>(child)->document().project()->currentPanel();
    for (QAction* action : {export_, import_}) action->setEnabled(panel);
    compare_->setEnabled(child != nullptr);
}

void InterchangeMenu::exportMessages(CChildFrame& child) {
    const TVyPanel* panel = child.document().project()->currentPanel();
    if (!panel) return;
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.title = texts::kExportTitle;
    choice.filter = texts::kCsvFilter;
    choice.defaultExtension = texts::kCsvExtension;
    const auto path = services_.ui.chooseFile(choice);
    if (!path) return;
    // The whole text is built in memory before the file is touched, and a failed write is reported
    // with the chosen path.
    if (!replaceFileContents(*path, interchange::exportMessages(*panel))) {
        services_.ui.showError(fill(texts::kCannotWrite, {*path}));
    }
}

void InterchangeMenu::importMessages(CChildFrame& child) {
    TVyPanel* panel = child.document().project()->currentPanel();
    if (!panel) return;
    const auto imported = editors::runMessageImport(*panel, services_.ui, parent_);
    // An empty result leaves the project as it was; otherwise the panel that came back is put in
    // through the document.
    if (imported) child.document().replacePanel(*imported);
}

// The other file opens as File Open would open it, then both are held
// against each other as Verify holds the PC's project against the panel's.
void InterchangeMenu::compareWithFile(CChildFrame& child) {
    FileChoice choice;
    choice.mode = FileChoice::Mode::Open;
    choice.title = texts::kCompareTitle;
    choice.filter = texts::kKalvoFilter;
    const auto path = services_.ui.chooseFile(choice);
    if (!path) return;
    // This document lives only for the length of the call and gets no project window. It has to
    // stay alive while its project is being compared.
    ProjectDocument other(services_.ui, &services_.plc, &services_.tagMaps);
    if (!other.open(*path)) return;
    std::vector<std::string> lines;
    for (const std::string& line : listDifferences(*child.document().project(), *other.project())) {
        // The log gets its lines with their line ends, so each difference is closed with one here.
        lines.push_back(line + "\n");
    }
    // No differences would mean an empty window, so a line saying that the projects are the same
    // takes their place.
    if (lines.empty()) lines.push_back(std::string(texts::kProjectsSame) + "\n");
    editors::CLog log(std::move(lines),
                      QString::fromStdString(fill(texts::kDifferencesTitle, {fileNamePart(*path)})),
                      help::kInterchange, services_.ui, parent_);
    log.exec();
}

}  // namespace kalvo::app
