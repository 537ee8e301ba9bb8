/*
 * Notes the current folder before switching, as it cannot be asked for afterwards, and returns
 * only after a successful switch.
 */
#include "current_folder.h"

#include <QDir>

namespace kalvo {

CurrentFolderChange::CurrentFolderChange(const std::string& folder)
    : previous_(QDir::currentPath().toStdString()) {
    changed_ = QDir::setCurrent(QString::fromStdString(folder));
}

CurrentFolderChange::~CurrentFolderChange() {
    if (changed_) QDir::setCurrent(QString::fromStdString(previous_));
}

}  // namespace kalvo
