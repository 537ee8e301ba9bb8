#pragma once

#include <QFileInfo>
#include <QString>
#include <string>

namespace kalvo {

// One key for every spelling of a file's name: its canonical path where the
// file exists (links and ".." resolved), else its absolute path.
inline QString fileIdentity(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

}  // namespace kalvo
