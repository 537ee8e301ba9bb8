#pragma once

class QWidget;

namespace kalvo::test {

// True when `field` shows a value the user cannot change as desktops draw
// such a field: read-only (a line edit or a text box) and on the window's
// background, not on the white of an editable field.
bool looksReadOnly(const QWidget* field);

}  // namespace kalvo::test
