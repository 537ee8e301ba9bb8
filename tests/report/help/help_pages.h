#pragma once

#include <QString>
#include <QStringList>

namespace kalvo::test {

// The staged help folder (build/stage/help).
QString stagedHelpFolder();
// Every page of it ("index.html", ...).
QStringList helpPages();
QString readPage(const QString& page);

}  // namespace kalvo::test
