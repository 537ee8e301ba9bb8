#pragma once

#include <string_view>

class QPushButton;
class QString;
class QWidget;

namespace kalvo::editors {

// A Help button that opens `topic` in the program's help window. Without a
// help window (a test, a broken install) it is disabled and says why, rather
// than doing nothing when pressed.
QPushButton* makeHelpButton(const QString& text, std::string_view topic, QWidget* parent);

// Names the help topic of `window`, so F1 inside it finds the right page.
void setHelpTopic(QWidget* window, std::string_view topic);

}  // namespace kalvo::editors
