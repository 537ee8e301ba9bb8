/*
 * Judges a field by its read-only flag and its palette, not by drawn pixels. A widget that is none
 * of the three classes below keeps the starting value and so counts as editable.
 */
#include "read_only_look.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kalvo::test {

bool looksReadOnly(const QWidget* field) {
    bool readOnly = false;
    if (auto* line = qobject_cast<const QLineEdit*>(field)) readOnly = line->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(field)) readOnly = plain->isReadOnly();
    if (auto* rich = qobject_cast<const QTextEdit*>(field)) readOnly = rich->isReadOnly();
    const QPalette& palette = field->palette();
    return readOnly && palette.color(QPalette::Active, QPalette::Base) ==
                           palette.color(QPalette::Active, QPalette::Window);
}

}  // namespace kalvo::test
