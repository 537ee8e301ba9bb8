/*
 * Carries one folder from run to run by way of the process's current folder, which is the only
 * state held in between. The stored path, or a created first-run folder, is made current at the
 * start, changed as files are chosen, and whatever is current at the end is stored. The entering
 * call has to come before the storing one, or the folder the process was launched in would be
 * stored.
 */
#include "app/startup/working_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "common/install_paths.h"
#include "common/settings_store.h"

namespace kalvo::app {
namespace {

constexpr char kSection[] = "Settings";
constexpr char kPath[] = "Path";
constexpr char kUserProjectFolder[] = "Kalvo/Project";

bool isWritableFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

std::string firstRunFolder() {
    // Either may exist already; a failure shows in the writability test.
    QDir().mkpath(QString::fromStdString(InstallPaths::firmwareDir()));
    const QString project = QString::fromStdString(InstallPaths::projectDir());
    QDir().mkpath(project);
    if (isWritableFolder(project)) return project.toStdString();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString own = QDir(documents).filePath(kUserProjectFolder);
    QDir().mkpath(own);
    return own.toStdString();
}

}  // namespace

std::string WorkingFolder::enter() {
    UserSettings settings;
    std::string folder = settings.text(kSection, kPath);
    if (folder.empty()) folder = firstRunFolder();
    QDir::setCurrent(QString::fromStdString(folder));
    return folder;
}

void WorkingFolder::remember() {
    const QString current = QDir::currentPath();
    if (current.isEmpty()) return;
    UserSettings().setText(kSection, kPath, QDir::toNativeSeparators(current).toStdString());
}

void WorkingFolder::enterFolderOf(const std::string& path) {
    const std::string folder = folderOf(path);
    if (!folder.empty()) QDir::setCurrent(QString::fromStdString(folder));
}

// Either slash separates, so "a\b/c.txt" gives "a\b"; a bare "c.txt" gives an empty string, on
// which enterFolderOf() leaves the current folder alone.
std::string WorkingFolder::folderOf(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? std::string{} : path.substr(0, separator);
}

}  // namespace kalvo::app
