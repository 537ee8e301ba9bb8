/*
 * Keeps the message as marker bytes plus a caret in edit_ and treats the QTextDocument as a
 * picture of it, redrawn after each change. Keys and input methods are turned into marker_edit
 * operations, whose result goes through apply, which stores, redraws and then signals. A change
 * made directly to the document is read back into bytes and takes the same path. While render
 * works, rendering_ keeps the document's own signals from being mistaken for such a change.
 */
#include "editors/messages/parsed_rich_edit.h"

#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "editors/messages/shown_text.h"
#include "editors/widgets/marker_colours.h"
#include "model/message_markers.h"

namespace kalvo::editors {
namespace {

// The per-character kind is kept in the character format, beside its colour.
constexpr int kKindProperty = QTextFormat::UserProperty + 1;

bool isNavigationKey(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

// Empty text, as a bare modifier key sends, is refused, and one control character refuses the
// whole string.
bool isPrintable(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text) {
        if (!c.isPrint()) return false;
    }
    return true;
}

}  // namespace

CParsedRichEdit::CParsedRichEdit(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    // Each render rebuilds the document, so Qt's own history would record redraws instead of edits
    // and could put back a document that edit_ does not match.
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    // Without this Tab would be taken as input for the text instead of moving on to the next
    // field.
    setTabChangesFocus(true);
    setLineWrapMode(QTextEdit::NoWrap);
    setWordWrapMode(QTextOption::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The standard menu offers cut and paste, which the field does not take.
    setContextMenuPolicy(Qt::NoContextMenu);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    document()->setDocumentMargin(2);
    connect(this, &QTextEdit::cursorPositionChanged, this, &CParsedRichEdit::followCaret);
    connect(this, &QTextEdit::textChanged, this, &CParsedRichEdit::takeDocumentChange);
}

// Wide enough for the limit plus two characters: a limit of 20 reserves 22 times the width of "W",
// which in the fixed font is the width of the other characters too.
QSize CParsedRichEdit::sizeHint() const {
    const QFontMetrics metrics(font());
    const int frame = 2 * frameWidth() + 2 * int(document()->documentMargin());
    return {metrics.horizontalAdvance(QLatin1Char('W')) * (limit_ + 2) + frame,
            metrics.lineSpacing() + frame + 2};
}

QSize CParsedRichEdit::minimumSizeHint() const {
    return sizeHint();
}

// Reports the presence of all three items even where it is unchanged, so that listeners start from
// a known state. It does not emit edited(), so loading does not count as a change by the user, and
// it does not shorten the text to the limit.
void CParsedRichEdit::load(const std::string& markerText, int limit, bool itemsAllowed) {
    limit_ = limit;
    itemsAllowed_ = itemsAllowed;
    edit_ = {markerText, static_cast<int>(markerText.size())};
    render();
    for (int item = 1; item <= 3; ++item) {
        present_[item - 1] = marker_edit::positions(edit_.text, item) > 0;
        emit itemPresenceChanged(item, present_[item - 1]);
    }
    emit lengthChanged(static_cast<int>(edit_.text.size()));
    emit displayChanged();
}

// Also bars data items, so addPosition does nothing until a later load allows them again.
void CParsedRichEdit::clearText() {
    load({}, limit_, false);
}

void CParsedRichEdit::addPosition(int item) {
    if (!itemsAllowed_ || isReadOnly() || !isEnabled()) return;
    if (auto next = marker_edit::addPosition(edit_, item, limit_)) apply(*next);
}

// Switching off succeeds even when there is no decimal point. A result equal to the present edit
// is not applied, so no edited() goes out for it.
bool CParsedRichEdit::setDecimalPoint(bool on) {
    if (!on) {
        if (marker_edit::hasDecimalPoint(edit_.text))
            apply(marker_edit::withoutDecimalPoint(edit_));
        return true;
    }
    auto next = marker_edit::withDecimalPoint(edit_, limit_);
    if (!next) return false;
    if (*next != edit_) apply(*next);
    return true;
}

// Stores and redraws before the first signal, so a slot that calls markerText() or caretIndex()
// already gets the new state. Item presence is signalled only when it changes, unlike in load.
void CParsedRichEdit::apply(const MarkerEdit& next) {
    edit_ = next;
    render();
    for (int item = 1; item <= 3; ++item) {
        const bool present = marker_edit::positions(edit_.text, item) > 0;
        if (present != present_[item - 1]) {
            present_[item - 1] = present;
            emit itemPresenceChanged(item, present);
        }
    }
    // Goes out after each change that leaves no decimal point, even if there was none before, so
    // slots must bear repeats. A slot answering with setDecimalPoint(false) causes no loop: that
    // call finds no point and applies nothing.
    if (!marker_edit::hasDecimalPoint(edit_.text)) emit decimalPointRemoved();
    emit lengthChanged(static_cast<int>(edit_.text.size()));
    emit edited();
    emit displayChanged();
}

// Each byte becomes exactly one character, so a caret index in edit_ is also a document position.
// Plain bytes are collected into runs: "AB", a marker and "C" make three insertions, with the
// marker's digit in its own format.
void CParsedRichEdit::render() {
    rendering_ = true;
    QTextDocument* doc = document();
    doc->clear();
    QTextCursor cursor(doc);
    QTextCharFormat plain;
    plain.setForeground(palette().text());
    plain.setProperty(kKindProperty, 0);
    QString run;
    for (char byte : edit_.text) {
        const auto look = markerLook(static_cast<unsigned char>(byte));
        if (!look) {
            run.append(QChar::fromLatin1(byte));
            continue;
        }
        if (!run.isEmpty()) cursor.insertText(run, plain);
        run.clear();
        QTextCharFormat marked;
        marked.setForeground(look->colour);
        // Goes through unsigned char because plain char may be signed; a byte such as 0x90 would
        // otherwise be stored as a negative number.
        marked.setProperty(kKindProperty, static_cast<int>(static_cast<unsigned char>(byte)));
        cursor.insertText(QString(QLatin1Char(look->shownAs)), marked);
    }
    if (!run.isEmpty()) cursor.insertText(run, plain);
    // The cursor refuses a position outside the document and would stay where it was, so the caret
    // is brought into range first.
    cursor.setPosition(std::clamp(edit_.caret, 0, static_cast<int>(edit_.text.size())));
    setTextCursor(cursor);
    rendering_ = false;
}

// A caret move refreshes the preview through displayChanged() but is no edit, so edited() stays
// silent.
void CParsedRichEdit::followCaret() {
    if (rendering_) return;
    const int caret = textCursor().position();
    if (caret == edit_.caret) return;
    edit_.caret = caret;
    emit displayChanged();
}

std::pair<int, int> CParsedRichEdit::selectionRange() const {
    const QTextCursor cursor = textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd()};
}

void CParsedRichEdit::typePlain(const QString& text) {
    if (isReadOnly() || !isEnabled()) return;
    const auto [from, to] = selectionRange();
    MarkerEdit current = edit_;
    current.caret = textCursor().position();
    const MarkerEdit next =
        marker_edit::replaceWithPlain(current, from, to, plainBytes(text), limit_);
    // If the operation leaves the text as it was, nothing is applied and the message does not
    // become pending.
    if (next.text != edit_.text) apply(next);
}

void CParsedRichEdit::eraseAt(bool backwards) {
    if (isReadOnly() || !isEnabled()) return;
    auto [from, to] = selectionRange();
    // Without a selection the range grows by one character: at caret 3 Backspace erases 2 to 3 and
    // Delete 3 to 4. Backspace at the start and Delete at the end return without an edit.
    if (from == to) {
        if (backwards && from > 0) {
            --from;
        } else if (!backwards && to < static_cast<int>(edit_.text.size())) {
            ++to;
        } else {
            return;
        }
    }
    apply(marker_edit::erase(edit_, from, to));
}

void CParsedRichEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Shift and the keypad flag are left out, so capitals count as unmodified and Ctrl with a
    // keypad digit works like the digit row.
    const auto modifiers =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // The distance from F5 gives the item: F6 - F5 + 1 = 2.
    if (key >= Qt::Key_F5 && key <= Qt::Key_F7 && modifiers == Qt::NoModifier) {
        addPosition(key - Qt::Key_F5 + 1);
        return;
    }
    // Has to come before the general Ctrl test below, which swallows the remaining Ctrl
    // combinations.
    if (modifiers == Qt::ControlModifier && key >= Qt::Key_1 && key <= Qt::Key_3) {
        addPosition(key - Qt::Key_1 + 1);
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit acceptRequested();
        return;
    }
    // Qt moves the caret itself and followCaret copies the result. Standing before the Ctrl test
    // keeps Ctrl+arrow working, and Shift still extends the selection.
    if (isNavigationKey(key)) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    // Ignoring the event passes it on to the parent widget.
    if (key == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    if (modifiers & Qt::ControlModifier) return;  // no clipboard or undo in the text
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        eraseAt(key == Qt::Key_Backspace);
        return;
    }
    if (modifiers == Qt::NoModifier && isPrintable(event->text())) {
        typePlain(event->text());
        return;
    }
    event->ignore();  // F1 and the like belong to the dialog
}

// Takes only committed text and does not call the base class, so an unfinished composition never
// enters the document behind edit_.
void CParsedRichEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty()) typePlain(event->commitString());
    event->accept();
}

bool CParsedRichEdit::canInsertFromMimeData(const QMimeData*) const {
    return false;
}

// Left empty so that a paste that does not ask canInsertFromMimeData first still changes nothing.
void CParsedRichEdit::insertFromMimeData(const QMimeData*) {}

// Rebuilds the marker bytes from the formats. If a marker's "1" is overwritten by "X" that
// inherits its format, "X" no longer matches the digit and becomes plain. Blocks are joined
// without a separator, so an inserted line break disappears.
void CParsedRichEdit::takeDocumentChange() {
    if (rendering_) return;
    std::string text;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Text without the property yields 0, which means plain.
            const int kind = fragment.charFormat().property(kKindProperty).toInt();
            const auto look = markerLook(static_cast<unsigned char>(kind));
            for (QChar c : fragment.text()) {
                // A character keeps its marker kind only while it still
                // shows the marker's digit.
                if (look && kind != 0 && c == QLatin1Char(look->shownAs)) {
                    text.push_back(static_cast<char>(kind));
                } else {
                    text += plainBytes(QString(c));
                }
            }
        }
    }
    // Where items are barred, markers are turned into the characters they show before the limit is
    // applied.
    if (!itemsAllowed_) text = plainBytes(shownText(text));
    if (static_cast<int>(text.size()) > limit_) text.resize(static_cast<std::size_t>(limit_));
    const int caret = std::min(textCursor().position(), static_cast<int>(text.size()));
    // Applied even if the bytes are unchanged, because the redraw restores the document's formats.
    apply(marker_edit::normalised({text, caret}));
}

}  // namespace kalvo::editors
