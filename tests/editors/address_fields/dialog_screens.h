#pragma once

#include <QString>

class QWidget;

namespace kalvo::test {

// Grabs a dialog at the size its layout asks for (or the size it gave
// itself, when larger). The offscreen screen is
// small, and a window shown there is held to two thirds of it, which would
// picture a squeezed dialog no desktop shows.
QString grabDialog(QWidget* dialog, const QString& name);

}  // namespace kalvo::test
