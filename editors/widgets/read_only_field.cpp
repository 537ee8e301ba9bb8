/*
 * Gives fields a read-only look by filling them with the window's colour; only line edits are also
 * locked here.
 */
#include "read_only_field.h"

#include <QLineEdit>
#include <QPalette>
#include <QString>

namespace kalvo::editors {

void showAsReadOnly(QWidget* field) {
    if (auto* line = qobject_cast<QLineEdit*>(field)) line->setReadOnly(true);
    QPalette palette = field->palette();
    // The palette holds separate colours per state, so all three need the change or the look would
    // vary with focus.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    }
    field->setPalette(palette);
}

QLineEdit* makeReadOnlyField(const QString& text, QWidget* parent) {
    auto* field = new QLineEdit(text, parent);
    showAsReadOnly(field);
    return field;
}

}  // namespace kalvo::editors
