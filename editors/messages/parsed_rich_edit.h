#pragma once

#include <QTextEdit>
#include <array>
#include <string>

#include "editors/messages/marker_text.h"

namespace kalvo::editors {

// The one-line message text field. Each character is plain text or a
// position of data item 1, 2 or 3 (or item 1's decimal point); the kind is
// kept per character and shown as the marker's digit in its colour. F5-F7
// and Ctrl+1-3 add positions; the field takes no clipboard operations.
class CParsedRichEdit : public QTextEdit {
    Q_OBJECT
  public:
    explicit CParsedRichEdit(QWidget* parent = nullptr);

    // Loads a text (markers as bytes) with its character limit; data items
    // only where `itemsAllowed`. The caret goes to the end.
    void load(const std::string& markerText, int limit, bool itemsAllowed);
    void clearText();
    const std::string& markerText() const { return edit_.text; }
    int caretIndex() const { return edit_.caret; }
    int limit() const { return limit_; }

    // F5, F6, F7 (and Ctrl+1..3): one more position of `item` at the caret.
    void addPosition(int item);
    // The decimal point place of item 1; false when the text is at its
    // limit (the place is not added).
    bool setDecimalPoint(bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    // An item gained its first position or lost its last one.
    void itemPresenceChanged(int item, bool present);
    void lengthChanged(int length);
    void edited();
    void acceptRequested();
    // The text no longer holds a decimal point place.
    void decimalPointRemoved();
    // The text or the caret moved (for the display preview).
    void displayChanged();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    void apply(const MarkerEdit& next);
    void render();
    void typePlain(const QString& text);
    void eraseAt(bool backwards);
    // A change that did not come through apply (assistive technology):
    // read the kinds back from the document.
    void takeDocumentChange();
    void followCaret();
    std::pair<int, int> selectionRange() const;

    MarkerEdit edit_;
    int limit_ = 20;
    bool itemsAllowed_ = true;
    bool rendering_ = false;
    std::array<bool, 3> present_{};
};

}  // namespace kalvo::editors
