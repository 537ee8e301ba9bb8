#pragma once

#include <set>
#include <vector>

#include "editors/widgets/panel_picture_widget.h"
#include "runtime/panel_runtime.h"

class QAbstractButton;
class QLabel;

namespace kalvo::app {

// The running panel drawn as on the main screen: its keys can be pressed with
// the mouse (down and up are separate, so a Momentary key is held while the
// button is) and, while the panel has the focus, from the keyboard. The
// display, each LED and each lamp carry names a screen reader reads.
class TestRunPanel : public editors::PanelPictureWidget {
    Q_OBJECT
  public:
    explicit TestRunPanel(QWidget* parent = nullptr);

    // The picture of `model`, offering the keys the panel has.
    void setPanel(PANEL_TYPE model, const std::vector<PanelKey>& keys);
    // What the running panel shows now.
    void showView(const PanelView& view);
    // No panel runs: no picture, and `reason` in its place.
    void showStopped(const QString& reason);

    // The drawn key a click presses (the first one where a key is drawn
    // twice, as UP on VyDuoP's keypad); null when the panel lacks it.
    QAbstractButton* keyButton(PanelKey key) const;
    // What the keyboard does on this model's panel.
    QString keysHint() const;
    QLabel* displayPart() const { return display_; }
    const std::vector<QLabel*>& ledParts() const { return leds_; }
    const std::vector<QLabel*>& lampParts() const { return lamps_; }

  signals:
    void keyDown(PanelKey key);
    void keyUp(PanelKey key);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Key {
        PanelKey key;
        QAbstractButton* button;
    };

    struct DrawnKey {
        PanelKey key;
        QRectF rect;
    };
    // The drawn keys the panel offers, in the order they are drawn.
    std::vector<DrawnKey> drawnKeys() const;
    void placeParts();
    void showKeysDown();
    void releaseKeyboardKeys();

    std::vector<Key> keys_;
    std::set<PanelKey> offered_;
    // Keys held on the keyboard (the mouse's are the buttons' own state).
    std::set<PanelKey> keyboardHeld_;
    QLabel* display_ = nullptr;
    std::vector<QLabel*> leds_;
    std::vector<QLabel*> lamps_;
    std::array<bool, 5> ledsLit_{};
    std::array<editors::LampColour, editors::kAnnunciatorLamps> lampColours_{};
    QString stopped_;
};

}  // namespace kalvo::app
