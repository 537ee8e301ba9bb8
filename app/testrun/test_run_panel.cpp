/*
 * Turns mouse and keyboard presses on a drawn panel into keyDown and keyUp signals, and puts LED,
 * lamp and display states onto the picture. The base class paints the picture; child widgets lie
 * over its parts to take clicks and carry names for screen readers. setPanel() comes first, as it
 * builds the children for keys, LEDs and lamps, and showView() then fills them. Mouse presses live
 * in the buttons' down state and keyboard presses in keyboardHeld_; showKeysDown() merges the two
 * for drawing.
 */
#include "app/testrun/test_run_panel.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "app/frame/help_keys.h"
#include "app/interaction/program_text.h"
#include "app/testrun/panel_key_map.h"
#include "app/testrun/test_run_texts.h"
#include "editors/widgets/readable_text.h"

namespace kalvo::app {
namespace {

namespace t = test_run_texts;

// A key of the picture: the painter draws it, this only takes the clicks
// and gives the key a name. It never takes the focus; the panel does.
class KeyCapButton : public QAbstractButton {
  public:
    KeyCapButton(const QString& name, QWidget* parent) : QAbstractButton(parent) {
        setAccessibleName(name);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
    }

  protected:
    // QAbstractButton leaves paintEvent() pure virtual; an empty one keeps the picture beneath
    // visible.
    void paintEvent(QPaintEvent*) override {}
};

// A drawn part a screen reader names (the display, an LED, a lamp); clicks
// go through it to the panel.
QLabel* namedPart(QWidget* parent) {
    auto* part = new QLabel(parent);
    part->setAttribute(Qt::WA_TransparentForMouseEvents);
    part->setFocusPolicy(Qt::NoFocus);
    return part;
}

QString spokenName(PanelKey key) {
    switch (key) {
        case PanelKey::Up:
            return t::kKeyUp;
        case PanelKey::Down:
            return t::kKeyDown;
        case PanelKey::Back:
            return t::kKeyBack;
        case PanelKey::Enter:
            return t::kKeyEnter;
        case PanelKey::Clear:
            return t::kKeyClear;
        case PanelKey::Point:
            return t::kKeyPoint;
        default:
            break;
    }
    const std::string_view name = keyName(key);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString ledState(LedState state) {
    switch (state) {
        case LedState::On:
            return t::kLedOn;
        case LedState::Flash:
            return t::kLedFlashing;
        case LedState::Off:
            break;
    }
    return t::kLedOff;
}

// The runtime's lamp states as the drawn panel's.
editors::LampColour drawnLamp(LampColour colour) {
    switch (colour) {
        case LampColour::Red:
            return editors::LampColour::Red;
        case LampColour::Amber:
            return editors::LampColour::Amber;
        case LampColour::Green:
            return editors::LampColour::Green;
        case LampColour::Off:
            break;
    }
    return editors::LampColour::Off;
}

QString lampColourName(LampColour colour) {
    switch (colour) {
        case LampColour::Red:
            return t::kLampRed;
        case LampColour::Amber:
            return t::kLampAmber;
        case LampColour::Green:
            return t::kLampGreen;
        case LampColour::Off:
            break;
    }
    return t::kLampOff;
}

// The display as a screen reader reads it: its lines without the blanks that
// pad them, then the set-point digits.
QString spokenDisplay(const PanelView& view) {
    QStringList lines;
    for (const std::string& line : view.lines) {
        // "AB  " ends at index 1 and gives "AB"; a line of blanks alone gives npos and is kept as
        // an empty line, so the later lines stay in place.
        const std::size_t end = line.find_last_not_of(' ');
        lines.append(
            programText(end == std::string::npos ? std::string() : line.substr(0, end + 1)));
    }
    if (!view.digits.empty()) lines.append(QString::fromLatin1(view.digits).trimmed());
    return lines.join(u'\n');
}

}  // namespace

TestRunPanel::TestRunPanel(QWidget* parent) : editors::PanelPictureWidget(parent) {
    setObjectName(QStringLiteral("testRunPanel"));
    setAccessibleName(t::kPanelName);
    setFocusPolicy(Qt::StrongFocus);
    display_ = namedPart(this);
    display_->setObjectName(QStringLiteral("display"));
    display_->setAccessibleName(t::kDisplayName);
    connect(this, &PanelPictureWidget::layoutChanged, this, &TestRunPanel::placeParts);
}

// Replaces the whole panel. Held keys are released first, while the old buttons still exist, since
// showKeysDown() goes through keys_. Then the old children go, and offered_ is set before the hint
// and the new buttons, which are made from it.
void TestRunPanel::setPanel(PANEL_TYPE model, const std::vector<PanelKey>& keys) {
    releaseKeyboardKeys();
    stopped_.clear();
    for (const Key& key : keys_) delete key.button;
    keys_.clear();
    qDeleteAll(leds_);
    leds_.clear();
    qDeleteAll(lamps_);
    lamps_.clear();
    offered_ = std::set<PanelKey>(keys.begin(), keys.end());
    // F1 is the panel's key where it has one; help stays on Shift+F1, the
    // Help button and the window's other parts.
    setProperty(kOwnsF1Property, offered_.count(PanelKey::F1) > 0);

    // The model goes in before the layout and the drawn keys are asked for, as they depend on it.
    // Should this emit layoutChanged, placeParts() finds the part lists empty and moves the
    // display alone.
    setModel(model);
    setAccessibleDescription(keysHint());
    const editors::PanelLayout layout = currentLayout();
    for (const DrawnKey& drawn : drawnKeys()) {
        auto* button = new KeyCapButton(spokenName(drawn.key), this);
        const PanelKey pressed = drawn.key;
        connect(button, &QAbstractButton::pressed, this, [this, pressed] {
            // The button refuses the focus itself, so a click hands it to the panel and the
            // keyboard works from then on.
            setFocus(Qt::MouseFocusReason);
            showKeysDown();
            emit keyDown(pressed);
        });
        // isDown() is already false when released is emitted, so the key is drawn up before keyUp
        // goes out.
        connect(button, &QAbstractButton::released, this, [this, pressed] {
            showKeysDown();
            emit keyUp(pressed);
        });
        button->show();
        // Kept in the order of drawnKeys(); placeParts() pairs buttons and caps by position.
        keys_.push_back({pressed, button});
    }
    for (std::size_t i = 0; i < editors::ledRects(layout).size(); ++i) {
        leds_.push_back(namedPart(this));
        leds_.back()->show();
    }
    for (std::size_t i = 0; i < editors::lampRects(layout).size(); ++i) {
        lamps_.push_back(namedPart(this));
        lamps_.back()->show();
    }
    placeParts();
}

// A cap is kept only if its name is a known key and the panel offers that key. Model 0 stands for
// no panel and has no keys.
std::vector<TestRunPanel::DrawnKey> TestRunPanel::drawnKeys() const {
    std::vector<DrawnKey> keys;
    if (model() == 0) return keys;
    for (const editors::PanelKeyCap& cap : editors::keyCaps(currentLayout())) {
        const auto key = keyFromName(cap.name.toStdString());
        if (key && offered_.count(*key)) keys.push_back({*key, cap.rect});
    }
    return keys;
}

void TestRunPanel::placeParts() {
    const editors::PanelLayout layout = currentLayout();
    display_->setGeometry(layout.display.toAlignedRect());
    const std::vector<DrawnKey> drawn = drawnKeys();
    // Both bounds are checked, as a layout change can arrive before the parts for it are made.
    for (std::size_t i = 0; i < drawn.size() && i < keys_.size(); ++i) {
        keys_[i].button->setGeometry(drawn[i].rect.toAlignedRect());
    }
    const auto leds = editors::ledRects(layout);
    for (std::size_t i = 0; i < leds.size() && i < leds_.size(); ++i) {
        leds_[i]->setGeometry(leds[i].toAlignedRect());
    }
    const auto lamps = editors::lampRects(layout);
    for (std::size_t i = 0; i < lamps.size() && i < lamps_.size(); ++i) {
        lamps_[i]->setGeometry(lamps[i].toAlignedRect());
    }
}

void TestRunPanel::showView(const PanelView& view) {
    editors::DisplayContent content;
    content.lines = view.lines;
    content.setPointValue = QString::fromLatin1(view.digits);
    setContent(std::move(content));
    display_->setAccessibleDescription(spokenDisplay(view));
    // Goes no further than the shorter of widgets and view, so states beyond the drawn LEDs are
    // left out. The spoken number counts from 1: index 0 is LED 1.
    for (std::size_t i = 0; i < leds_.size() && i < view.leds.size(); ++i) {
        ledsLit_[i] = view.ledsLit[i];
        leds_[i]->setAccessibleName(QString(t::kLedName).arg(i + 1).arg(ledState(view.leds[i])));
    }
    for (std::size_t i = 0; i < lamps_.size() && i < view.lamps.size(); ++i) {
        lampColours_[i] = drawnLamp(view.lamps[i]);
        lamps_[i]->setAccessibleName(
            QString(t::kLampName).arg(i + 1).arg(lampColourName(view.lamps[i])));
    }
    showKeysDown();
}

void TestRunPanel::showStopped(const QString& reason) {
    // Removes keys, LEDs and lamps and lets held keys go; it also clears stopped_, so the reason
    // has to be set after it.
    setPanel(0, {});
    stopped_ = reason;
    display_->setAccessibleDescription(reason);
    update();
}

// Builds the lights anew from the kept LED and lamp states, so a key pressed between two views
// does not lose them. A key is drawn down whether the mouse or the keyboard holds it.
void TestRunPanel::showKeysDown() {
    editors::PanelLights lights;
    lights.ledsLit = ledsLit_;
    lights.lamps = lampColours_;
    for (const Key& key : keys_) {
        if (key.button->isDown() || keyboardHeld_.count(key.key)) {
            const std::string_view name = keyName(key.key);
            lights.keysDown.append(
                QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        }
    }
    setLights(std::move(lights));
}

QString TestRunPanel::keysHint() const {
    QString hint = t::kKeysHint;
    // F1 stands for the function keys and Clear for the keypad: the one key offered brings the
    // hint for its group.
    if (offered_.count(PanelKey::F1)) hint += t::kFunctionKeysHint;
    if (offered_.count(PanelKey::Clear)) hint += t::kKeypadHint;
    return hint;
}

QAbstractButton* TestRunPanel::keyButton(PanelKey key) const {
    for (const Key& entry : keys_) {
        if (entry.key == key) return entry.button;
    }
    return nullptr;
}

void TestRunPanel::keyPressEvent(QKeyEvent* event) {
    const auto key = panelKeyFor(event->key(), event->modifiers());
    if (!key || !offered_.count(*key)) {
        PanelPictureWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // A repeat is accepted but sends nothing, except for Up and Down, where it sends another
    // keyDown with no keyUp between.
    if (event->isAutoRepeat() && !repeatsWhileHeld(*key)) return;
    keyboardHeld_.insert(*key);
    showKeysDown();
    emit keyDown(*key);
}

void TestRunPanel::keyReleaseEvent(QKeyEvent* event) {
    const auto key = panelKeyFor(event->key(), event->modifiers());
    // Only a key recorded as held is let up here; one already let go by releaseKeyboardKeys()
    // sends no second keyUp.
    if (!key || !keyboardHeld_.count(*key)) {
        PanelPictureWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    // The key is still down: the repeat's release is not the key's.
    if (event->isAutoRepeat()) return;
    keyboardHeld_.erase(*key);
    showKeysDown();
    emit keyUp(*key);
}

void TestRunPanel::releaseKeyboardKeys() {
    // A key held while the focus leaves would never see its release.
    const std::set<PanelKey> held = std::move(keyboardHeld_);
    // A moved-from set has no promised content, so it is emptied outright. The loop runs over the
    // set moved out, and a slot of keyUp that comes back here finds nothing left to release.
    keyboardHeld_.clear();
    for (PanelKey key : held) emit keyUp(key);
    showKeysDown();
}

void TestRunPanel::focusInEvent(QFocusEvent* event) {
    PanelPictureWidget::focusInEvent(event);
    update();
}

void TestRunPanel::focusOutEvent(QFocusEvent* event) {
    PanelPictureWidget::focusOutEvent(event);
    releaseKeyboardKeys();
    update();
}

void TestRunPanel::paintEvent(QPaintEvent* event) {
    PanelPictureWidget::paintEvent(event);
    if (!stopped_.isEmpty()) {
        QPainter painter(this);
        // Why the run stopped is worth reading: greyed, but at body-text contrast.
        painter.setPen(editors::readableGrey(palette().color(QPalette::WindowText),
                                             palette().color(QPalette::Window)));
        painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
                         stopped_);
    }
    // The frame needs both the focus and a drawn panel; the stopped text, shown with model 0, gets
    // none.
    if (!hasFocus() || model() == 0) return;
    // The keyboard's keys go to the panel: say so with a frame around it.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double pen = 2.0;
    painter.setPen(QPen(palette().color(QPalette::Highlight), pen));
    painter.setBrush(Qt::NoBrush);
    // The frame lies 2 pixels outside the body but at least 1 inside the widget: half of the
    // 2-pixel pen falls on either side of the line, so the widget's edge does not cut it.
    const QRectF body = currentLayout().body.adjusted(-pen, -pen, pen, pen);
    painter.drawRoundedRect(body.intersected(QRectF(rect()).adjusted(1, 1, -1, -1)), 6, 6);
}

}  // namespace kalvo::app
