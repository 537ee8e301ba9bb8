#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <memory>
#include <string>

#include "model/project_document.h"
#include "model/project_history.h"

namespace kalvo {
class TVyPanel;
class TVyProject;
}

namespace kalvo::app {

struct AppServices;

// One open project as the windows see it: the model's document with its
// path, title and modified flag, the recent-file list, the questions and
// file choices of Save As and Close, and the undo stack: every change made
// through ProjectDocument::change is one step on it.
class CKalvoDoc : public QObject, private ProjectHistory {
    Q_OBJECT
  public:
    explicit CKalvoDoc(AppServices& services, QObject* parent = nullptr);
    ~CKalvoDoc() override;

    ProjectDocument& model() { return document_; }
    const std::shared_ptr<TVyProject>& project() const { return document_.project(); }
    const std::string& pathName() const { return pathName_; }
    // The file name without its folder.
    QString title() const;
    // Modified while the undo stack stands elsewhere than where the file
    // was last written or read.
    bool isModified() const { return document_.isModified(); }
    QUndoStack& undoStack() { return undo_; }

    // File Open of `path`; on success the file heads the recent list.
    bool open(const std::string& path);
    // Set File after File New: `path` becomes the document's file, heads the
    // recent list and is written at once.
    bool setFile(const std::string& path);
    // Save to the document's file (Save As when it has none).
    bool save();
    bool saveAs();
    // The close question for a modified project. True when the document may
    // close: saved, or the user chose not to. A failed save keeps it open.
    bool saveModified();
    bool exportConfiguration();
    // Read from Panel: `project` takes the place of the document's project,
    // one step of the undo stack.
    void replaceProject(std::shared_ptr<TVyProject> project);
    // A copy of `panel` takes the place of the panel on its port (a message
    // import): one step, which the screens follow; the document counts as
    // modified.
    void replacePanel(const TVyPanel& panel);

  signals:
    void modifiedChanged(bool modified);
    void titleChanged();
    // A step changed the project, or Undo or Redo put another state of it in
    // place: every window shows it again.
    void projectChanged();
    // Read from Panel put another project in place.
    void projectReplaced();

  private:
    bool saveTo(const std::string& path);
    void recordStep(const std::string& name, std::unique_ptr<TVyProject> before) override;
    void updateModified();

    AppServices& services_;
    ProjectDocument document_;
    QUndoStack undo_;
    std::string pathName_;
};

}  // namespace kalvo::app
