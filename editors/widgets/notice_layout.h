#pragma once

#include <QStyle>
#include <initializer_list>

class QDialog;
class QLabel;
class QPushButton;

namespace kalvo::editors {

// Lays out one of our own message-box-like dialogs: the style's `icon` beside
// the text, the buttons right-aligned below it in the order given, the dialog
// as large as its content.
void layOutNotice(QDialog& dialog, QStyle::StandardPixmap icon, QLabel* text,
                  std::initializer_list<QPushButton*> buttons);

}  // namespace kalvo::editors
