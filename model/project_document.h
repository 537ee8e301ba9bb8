#pragma once

#include <functional>
#include <memory>
#include <string>

#include "model/completeness_check.h"

namespace kalvo {

class PlcPlugin;
class PlcServices;
class ProjectHistory;
class TagMapServices;
class TVyProject;
class UserInteraction;

// One open project and what can be done with it as a file: open, save,
// export and import of one panel's configuration, and the check that runs
// before a write to the panel. Every message goes through `ui`.
class ProjectDocument {
  public:
    // `tagMaps` may be null while there is no tag-map module: a project in
    // tag-name mode then opens without its map.
    ProjectDocument(UserInteraction& ui, PlcServices* plc, TagMapServices* tagMaps = nullptr);
    ~ProjectDocument();

    // False once a project file has been opened.
    bool isNewProject() const { return newProject_; }
    const std::shared_ptr<TVyProject>& project() const { return project_; }
    // An editor hands its edited copy back.
    void setProject(std::shared_ptr<TVyProject> project);
    bool isModified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }
    const std::string& pathName() const { return pathName_; }

    // Every change a user makes to the project goes through here: `edit`
    // makes it (asking whatever it must ask) and answers whether the project
    // changed. A change marks the document modified and, with a history,
    // becomes one step named `stepName` (what Undo and Redo call it).
    bool change(const std::string& stepName, const std::function<bool()>& edit);
    // Null (the default) records nothing. Not owned.
    void setHistory(ProjectHistory* history) { history_ = history; }

    // Reads the file, runs the tag-map check in tag-name mode, loads the
    // project's plug-in and revalidates every address with it. On failure
    // (Z002 after the reader's own message) the document keeps its old project.
    bool open(const std::string& path);
    // Writes beside `path` and renames over it; the old file survives a failure.
    bool save(const std::string& path);
    // Asks for a file, then writes the current panel alone as a one-panel
    // project without a PLC. The document does not change.
    bool exportConfiguration();
    bool exportConfiguration(const std::string& path);
    // Puts the first panel of an exported file in place of the current panel
    // and fills its descriptors from this project's plug-in.
    bool importConfiguration(const std::string& path);

    CompletenessReport checkCompleteness() const;

  private:
    bool writeFile(const std::string& path, const TVyProject& project);
    PlcPlugin* checkingPlugin(TVyProject& project);

    UserInteraction& ui_;
    PlcServices* plc_;
    TagMapServices* tagMaps_;
    ProjectHistory* history_ = nullptr;
    std::shared_ptr<TVyProject> project_;
    bool newProject_ = true;
    bool modified_ = false;
    std::string pathName_;
};

}  // namespace kalvo
