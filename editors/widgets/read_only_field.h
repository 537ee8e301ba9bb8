#pragma once

class QLineEdit;
class QString;
class QWidget;

namespace kalvo::editors {

// A value the user reads but cannot change (a model name, a count, what a
// panel says about itself): a read-only field on the window's background, as
// desktop platforms draw read-only fields, so it does not look editable. It
// still takes the focus, so the keyboard and a screen reader reach it.
QLineEdit* makeReadOnlyField(const QString& text, QWidget* parent);

// The same look for a field made elsewhere (a line edit or a text box that is
// already read-only).
void showAsReadOnly(QWidget* field);

}  // namespace kalvo::editors
