/*
 * Translates Qt key codes into panel keys by a linear search of a constant table, after turning
 * away presses with modifiers other than the keypad's. It holds no state, so a press and its
 * release give the same answer when code and modifiers are the same. Several codes may share one
 * panel key, but of a code listed twice the first entry wins.
 */
#include "app/testrun/panel_key_map.h"

#include <array>

namespace kalvo::app {
namespace {

struct KeyPair {
    int qtKey;
    PanelKey key;
};

// Raise the count with a pair added: too small does not compile, too large leaves zeroed pairs
// that key code 0 would match.
constexpr std::array<KeyPair, 25> kKeys{{
    {Qt::Key_Up, PanelKey::Up},        {Qt::Key_Down, PanelKey::Down},
    {Qt::Key_Return, PanelKey::Enter}, {Qt::Key_Enter, PanelKey::Enter},
    {Qt::Key_Escape, PanelKey::Back},  {Qt::Key_Backspace, PanelKey::Back},
    {Qt::Key_F1, PanelKey::F1},        {Qt::Key_F2, PanelKey::F2},
    {Qt::Key_F3, PanelKey::F3},        {Qt::Key_F4, PanelKey::F4},
    {Qt::Key_F5, PanelKey::F5},        {Qt::Key_Delete, PanelKey::Clear},
    {Qt::Key_Period, PanelKey::Point}, {Qt::Key_0, PanelKey::Digit0},
    {Qt::Key_1, PanelKey::Digit1},     {Qt::Key_2, PanelKey::Digit2},
    {Qt::Key_3, PanelKey::Digit3},     {Qt::Key_4, PanelKey::Digit4},
    {Qt::Key_5, PanelKey::Digit5},     {Qt::Key_6, PanelKey::Digit6},
    {Qt::Key_7, PanelKey::Digit7},     {Qt::Key_8, PanelKey::Digit8},
    {Qt::Key_9, PanelKey::Digit9},     {Qt::Key_Clear, PanelKey::Clear},
    {Qt::Key_Comma, PanelKey::Point},
}};

}  // namespace

std::optional<PanelKey> panelKeyFor(int qtKey, Qt::KeyboardModifiers modifiers) {
    // The number pad's keys carry the keypad modifier; nothing else may be held.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier) return std::nullopt;
    for (const KeyPair& pair : kKeys) {
        if (pair.qtKey == qtKey) return pair.key;
    }
    return std::nullopt;
}

bool repeatsWhileHeld(PanelKey key) {
    return key == PanelKey::Up || key == PanelKey::Down;
}

}  // namespace kalvo::app
