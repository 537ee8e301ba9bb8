#pragma once

#include <QString>

class QWidget;

namespace kalvo::test {

// Saves `widget` as "<name>@<scale>x.png" in the folder KALVO_SCREENS_DIR
// names, so the screens can be looked at after a run (run the tests once with
// QT_SCALE_FACTOR=2 for the 200 % pictures). Does nothing when the variable is
// not set. Returns the file written, or empty.
QString grabScreen(QWidget* widget, const QString& name);

}  // namespace kalvo::test
