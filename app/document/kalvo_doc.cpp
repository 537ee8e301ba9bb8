#include "app/document/kalvo_doc.h"

#include "app/app_services.h"
#include "app/app_texts.h"
#include "app/document/project_step.h"
#include "app/interaction/program_text.h"
#include "app/startup/recent_files.h"
#include "app/startup/working_folder.h"
#include "common/user_interaction.h"
#include "model/panel.h"
#include "model/project.h"

namespace kalvo::app {
namespace {

std::string fileNamePart(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

// Each step keeps a snapshot of the project (about 0.9 MB for the largest
// project the program allows): a long session keeps the most recent ones.
constexpr int kUndoLimit = 50;

}  // namespace

CKalvoDoc::CKalvoDoc(AppServices& services, QObject* parent)
    : QObject(parent), services_(services), document_(services.ui, &services.plc, &services.tagMaps) {
    undo_.setUndoLimit(kUndoLimit);
    document_.setHistory(this);
    connect(&undo_, &QUndoStack::indexChanged, this, &CKalvoDoc::updateModified);
}

CKalvoDoc::~CKalvoDoc() {
    document_.setHistory(nullptr);
    // The stack empties itself as it goes; nobody is to hear of that.
    undo_.disconnect(this);
}

QString CKalvoDoc::title() const { return programText(fileNamePart(pathName_)); }

void CKalvoDoc::updateModified() {
    const bool modified = !undo_.isClean();
    document_.setModified(modified);
    emit modifiedChanged(modified);
}

void CKalvoDoc::recordStep(const std::string& name, std::unique_ptr<TVyProject> before) {
    ProjectStep::State from{std::move(before), 0};
    from.selectedPort = from.project->portTable().selectedPort();
    // Nothing but a step changes the project, so the one done last left it
    // as this one found it (but for the port the screen showed): the two
    // share that snapshot.
    if (const auto* last = dynamic_cast<const ProjectStep*>(undo_.command(undo_.index() - 1))) {
        from.project = last->after().project;
    }
    const TVyProject& project = *document_.project();
    ProjectStep::State to{project.snapshot(), project.portTable().selectedPort()};
    undo_.push(new ProjectStep(programText(name), document_, std::move(from), std::move(to),
                               [this] { emit projectChanged(); }));
    emit projectChanged();
}

bool CKalvoDoc::open(const std::string& path) {
    if (!document_.open(path)) return false;
    undo_.clear();
    pathName_ = path;
    services_.recentFiles.add(path);
    emit titleChanged();
    emit modifiedChanged(false);
    return true;
}

bool CKalvoDoc::setFile(const std::string& path) {
    pathName_ = path;
    services_.recentFiles.add(path);
    emit titleChanged();
    return saveTo(path);
}

bool CKalvoDoc::save() {
    if (pathName_.empty()) return saveAs();
    return saveTo(pathName_);
}

bool CKalvoDoc::saveAs() {
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.title = app_texts::kSaveAsTitle;
    choice.filter = app_texts::kDocumentFilter;
    choice.defaultExtension = app_texts::kDocumentExtension;
    choice.initialPath = pathName_;
    const auto path = services_.ui.chooseFile(choice);
    if (!path) return false;
    if (!saveTo(*path)) return false;
    pathName_ = *path;
    // The folder last used is where the next dialog starts.
    WorkingFolder::enterFolderOf(*path);
    emit titleChanged();
    return true;
}

bool CKalvoDoc::saveTo(const std::string& path) {
    const bool saved = document_.save(path);
    if (saved) {
        services_.recentFiles.add(path);
        undo_.setClean();
        updateModified();
    }
    return saved;
}

bool CKalvoDoc::saveModified() {
    if (!isModified()) return true;
    const QString question = QString(app_texts::kSaveChangesQuestion).arg(title());
    const MessageAnswer answer = services_.ui.show(Message{question.toStdString(),
                                                           MessageIcon::Exclamation,
                                                           MessageButtons::YesNoCancel,
                                                           {},
                                                           {}});
    switch (answer) {
        case MessageAnswer::Yes:
            // A save that failed has said why; the edits stay open.
            return save();
        case MessageAnswer::No:
            return true;
        default:
            return false;
    }
}

bool CKalvoDoc::exportConfiguration() { return document_.exportConfiguration(); }

void CKalvoDoc::replaceProject(std::shared_ptr<TVyProject> project) {
    document_.change(app_texts::kStepReadFromPanel, [&] {
        document_.setProject(std::move(project));
        return true;
    });
    emit projectReplaced();
}

void CKalvoDoc::replacePanel(const TVyPanel& panel) {
    document_.change(app_texts::kStepImportMessages, [&] {
        TVyProject& project = *document_.project();
        const std::int32_t selected = project.portTable().selectedPort();
        project.portTable().setSelectedPort(panel.port());
        project.putPanelCopy(panel);
        project.portTable().setSelectedPort(selected);
        return true;
    });
    emit projectReplaced();
}

}  // namespace kalvo::app
