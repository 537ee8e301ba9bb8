/*
 * Runs the panel of a test run: keys, elapsed time and PLC values go in, and a PanelView comes
 * out. press(), release(), advance() and refresh() change or check the state and leave the drawing
 * to update(), which rebuilds the whole view. What is shown depends on the model and the PLC: a
 * set-point model shows one message, while others show either the messages the line registers name
 * or the menu from the cursor on. An open value entry sits on top of that and is dropped once its
 * message leaves its place. After each drawing, the memory is told which points the panel now
 * needs.
 */
#include "runtime/panel_runtime.h"

#include <algorithm>

#include "model/message_markers.h"
#include "model/vy_tag.h"
#include "runtime/field_text.h"
#include "runtime/plc_value.h"
#include "runtime/runtime_texts.h"

namespace kalvo {
namespace {

constexpr int kSetPointDigits = 8;

bool isMarker(char c) {
    return c == marker::DataItem1 || c == marker::DataItem2 || c == marker::DataItem3 ||
           c == marker::DecimalPoint;
}

void addWanted(std::vector<PointId>& points, const RunWord& word) {
    if (word.point) points.push_back(*word.point);
}

}  // namespace

PanelRuntime::PanelRuntime(std::shared_ptr<const RunProgram> program, PlcMemory& memory)
    : program_(std::move(program)),
      words_(memory),
      keys_(*program_, words_),
      menu_(program_->messages()) {
    const auto& messages = program_->messages();
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (messages[i].plc) plcByNumber_.emplace(messages[i].number, i);
        if (program_->isSetPointModel()) setPointOrder_.push_back(i);
    }
    // Stable, so messages with the same number keep their order in the program.
    std::stable_sort(setPointOrder_.begin(), setPointOrder_.end(),
                     [&messages](std::size_t a, std::size_t b) {
                         return messages[a].number < messages[b].number;
                     });
    cursor_ = menu_.first();
    update();
    seenGeneration_ = memory.generation();
}

bool PanelRuntime::hasKey(PanelKey key) const {
    return modelHasKey(program_->model(), key);
}

// The wrong-password text stands until the next press of a key the model has. Function keys go to
// keys_ even while a value is being entered; the other keys serve the entry if one is open and the
// navigation if not.
void PanelRuntime::press(PanelKey key) {
    if (!hasKey(key)) return;
    wrongPasswordLine_.reset();
    if (const auto functionKey = functionKeyIndex(key)) {
        keys_.press(*functionKey);
    } else if (!entry_) {
        navigate(key);
    } else if (key == PanelKey::Enter) {
        enter();
    } else if (key == PanelKey::Back) {
        entry_.reset();
    } else if (key == PanelKey::Up) {
        entry_->up();
    } else if (key == PanelKey::Down) {
        entry_->down();
    } else if (key == PanelKey::Clear) {
        entry_->clear();
    } else if (const auto digit = digitOf(key)) {
        entry_->digit(*digit);
    }
    // "." does nothing while entering: a message fixes its decimal point.
    update();
    seenGeneration_ = words_.memory().generation();
}

void PanelRuntime::release(PanelKey key) {
    if (!hasKey(key)) return;
    if (const auto functionKey = functionKeyIndex(key)) keys_.release(*functionKey);
    update();
    seenGeneration_ = words_.memory().generation();
}

void PanelRuntime::tap(PanelKey key) {
    press(key);
    release(key);
}

// Time never runs backwards: a zero or negative step leaves nowMs_ alone, but the view is still
// brought up to date.
void PanelRuntime::advance(std::chrono::milliseconds elapsed) {
    if (elapsed.count() > 0) nowMs_ += static_cast<std::uint64_t>(elapsed.count());
    update();
    seenGeneration_ = words_.memory().generation();
}

// While the memory's generation is the one last noted, this returns without redrawing. A true
// result means that the view differs, not merely that the generation moved.
bool PanelRuntime::refresh() {
    if (words_.memory().generation() == seenGeneration_) return false;
    const bool changed = update();
    seenGeneration_ = words_.memory().generation();
    return changed;
}

std::optional<std::size_t> PanelRuntime::plcMessage(std::optional<std::uint32_t> number) const {
    if (!number) return std::nullopt;
    const auto it = plcByNumber_.find(*number);
    if (it == plcByNumber_.end()) return std::nullopt;
    return it->second;
}

// One line register holding the number of a PLC message is enough to take the whole display from
// the menu; lines whose registers name no such message then stay blank.
bool PanelRuntime::plcMode() const {
    return std::any_of(program_->lineRegisters().begin(), program_->lineRegisters().end(),
                       [this](const RunWord& word) {
                           return plcMessage(words_.number(word)).has_value();
                       });
}

// With a selection address the PLC alone decides, and a number that matches no PLC message shows
// nothing. Without one, setPointStep_ counts through the messages sorted by number.
std::optional<std::size_t> PanelRuntime::setPointMessage() const {
    const RunWord& selection = program_->lineRegisters().front();
    if (selection.point) return plcMessage(words_.number(selection));
    if (setPointOrder_.empty()) return std::nullopt;
    return setPointOrder_[std::min(setPointStep_, setPointOrder_.size() - 1)];
}

PanelRuntime::Shown PanelRuntime::shownMessages() const {
    if (program_->isSetPointModel()) return {setPointMessage()};
    const auto lines = static_cast<std::size_t>(program_->displayLines());
    Shown shown(lines);
    if (plcMode()) {
        for (std::size_t line = 0; line < lines; ++line) {
            shown[line] = plcMessage(words_.number(program_->lineRegisters()[line]));
        }
        return shown;
    }
    if (!cursor_) return shown;
    // The cursor's message takes the top line and its later siblings follow. On four lines, with
    // the cursor on the third of five entries, entries 3, 4 and 5 appear and the last line is
    // blank.
    const auto& siblings = menu_.entries(menu_.parent(*cursor_));
    auto at = std::find(siblings.begin(), siblings.end(), *cursor_);
    for (std::size_t line = 0; line < lines && at != siblings.end(); ++line, ++at) {
        shown[line] = *at;
    }
    return shown;
}

void PanelRuntime::navigate(PanelKey key) {
    if (key == PanelKey::Enter) return enter();
    const bool up = key == PanelKey::Up;
    const bool down = key == PanelKey::Down;
    if (program_->isSetPointModel()) {
        // The PLC selects when the panel has a selection address.
        if (program_->lineRegisters().front().point || setPointOrder_.empty()) return;
        if (up && setPointStep_ > 0) --setPointStep_;
        if (down && setPointStep_ + 1 < setPointOrder_.size()) ++setPointStep_;
        return;
    }
    if (plcMode() || !cursor_) return;
    if (key == PanelKey::Back) {
        // At the top level there is no parent, so the cursor stays where it is.
        if (const auto folder = menu_.parent(*cursor_)) cursor_ = folder;
        return;
    }
    const auto& siblings = menu_.entries(menu_.parent(*cursor_));
    const auto at = std::find(siblings.begin(), siblings.end(), *cursor_);
    // The cursor stops at both ends of the folder and does not wrap around.
    if (up && at != siblings.begin()) cursor_ = *(at - 1);
    if (down && at + 1 != siblings.end()) cursor_ = *(at + 1);
}

// With an entry open, Enter first settles the password, if one is asked for, and only a later
// press can finish the value. Without one, it opens an entry for the message that the current mode
// offers, or steps into a folder.
void PanelRuntime::enter() {
    if (entry_) {
        const RunMessage& message = program_->messages()[entry_->place().message];
        if (entry_->askingPassword()) {
            std::optional<std::uint32_t> expected;
            if (message.entry.password == RunEntry::Password::Local) {
                expected = static_cast<std::uint32_t>(program_->localPassword());
            } else {
                // A register without an address reads 0.
                const RunWord& word = program_->plcPassword();
                expected = word.point ? words_.number(word) : 0;
            }
            // If the register gave no number, expected is empty and the attempt counts as wrong,
            // so a missing answer does not open the entry.
            if (expected && entry_->passwordIs(*expected)) {
                entry_->acceptPassword();
            } else {
                // The line is copied before the reset, which destroys the entry that place()
                // belongs to.
                wrongPasswordLine_ = entry_->place().line;
                entry_.reset();
            }
            return;
        }
        // A value out of range keeps the entry open for correction; the beep is counted only if
        // the beeper is enabled.
        if (entry_->valueInRange()) return finishEntry();
        if (program_->beeperEnabled()) ++beeps_;
        return;
    }
    if (program_->isSetPointModel()) {
        const auto shown = setPointMessage();
        if (shown && program_->messages()[*shown].editable()) startEntry({*shown, 0, false});
        return;
    }
    if (plcMode()) {
        // The first line, top down, whose message takes a value.
        const Shown shown = shownMessages();
        for (std::size_t line = 0; line < shown.size(); ++line) {
            if (shown[line] && program_->messages()[*shown[line]].editable()) {
                return startEntry({*shown[line], static_cast<int>(line), true});
            }
        }
        return;
    }
    if (!cursor_) return;
    const RunMessage& selected = program_->messages()[*cursor_];
    if (selected.folder) {
        const auto& inside = menu_.entries(*cursor_);
        // An empty folder is not entered, as the cursor would have no message to stand on.
        if (!inside.empty()) cursor_ = inside.front();
    } else if (selected.editable()) {
        startEntry({*cursor_, 0, false});
    }
}

void PanelRuntime::startEntry(ValueEntry::Place place) {
    const RunMessage& message = program_->messages()[place.message];
    entry_.emplace(place, message, itemValue(message));
}

// The value goes out in the coding of the word's kind. For a write-only message it is also kept in
// entered_, where itemValue() and fieldValue() look instead of reading the PLC. The key is the
// point, so messages that write to the same point share the remembered value.
void PanelRuntime::finishEntry() {
    const RunMessage& message = program_->messages()[entry_->place().message];
    const RunWord& word = message.items[0].word;
    words_.write(word, plc_value::encode(entry_->value(), word.valueKind));
    if (message.entry.access == access_type::WriteOnly && word.point) {
        entered_[*word.point] = entry_->value();
    }
    entry_.reset();
}

std::uint32_t PanelRuntime::itemValue(const RunMessage& message) const {
    const RunWord& word = message.items[0].word;
    if (message.entry.access == access_type::WriteOnly) {
        const auto it = word.point ? entered_.find(*word.point) : entered_.end();
        return it == entered_.end() ? 0 : it->second;
    }
    // No value, or an invalid BCD code: the range moves it to the lower limit.
    return words_.number(word).value_or(0);
}

// Blank means there is nothing to show: no address, no value from the memory, or a write-only
// value not entered yet. A word that is there but cannot be decoded is marked as invalid BCD
// instead. Only item 0 follows the write-only rule; the other items are always read.
FieldValue PanelRuntime::fieldValue(const RunMessage& message, int item) const {
    const RunWord& word = message.items[item].word;
    if (!word.point) return FieldValue::blank();
    if (item == 0 && message.entry.access == access_type::WriteOnly) {
        const auto it = entered_.find(*word.point);
        return it == entered_.end() ? FieldValue::blank() : FieldValue::of(it->second);
    }
    const auto raw = words_.given(word);
    if (!raw) return FieldValue::blank();
    const auto number = plc_value::decode(*raw, word.valueKind);
    return number ? FieldValue::of(*number) : FieldValue::invalidBcd();
}

// A decimal-point register takes precedence over fixedDecimals, even when it has no number to
// give.
int PanelRuntime::decimals(const RunMessage& message, int digits) const {
    std::int64_t decimals = message.entry.fixedDecimals;
    if (const auto& word = message.entry.decimalPoint) {
        // A register without an address, or with no number in it, gives none.
        decimals = words_.number(*word).value_or(0);
    }
    return usableDecimals(decimals, digits);
}

// Cuts as well as pads: on a line of 20 characters, "PLC not responding" gains two spaces, and a
// longer text loses its end.
std::string PanelRuntime::textLine(std::string text) const {
    text.resize(static_cast<std::size_t>(program_->charactersPerLine()), ' ');
    return text;
}

// Each field's text is laid over the message one character per place, so the places must be valid
// indexes into message.text. A folder in the menu gets its mark and no fields. A value being
// entered replaces item 0 alone.
std::string PanelRuntime::messageLine(const RunMessage& message, bool inMenu,
                                      std::optional<std::uint32_t> entered) const {
    std::string line = message.text;
    if (message.folder && inMenu) return textLine(runtime_texts::kFolderMark + line);
    for (int item = 0; item < 3; ++item) {
        const RunItem& field = message.items[item];
        if (!field.present || field.places.empty()) continue;
        const FieldValue value =
            item == 0 && entered ? FieldValue::of(*entered) : fieldValue(message, item);
        const std::string text = fieldText(value, field.places.size(), field.digits,
                                           item == 0 ? decimals(message, field.digits) : 0);
        for (std::size_t i = 0; i < field.places.size(); ++i) line[field.places[i]] = text[i];
    }
    // Runs after the fields are filled in, so markers no field has overwritten, such as those of
    // an absent item, become spaces.
    std::replace_if(line.begin(), line.end(), isMarker, ' ');
    return textLine(std::move(line));
}

// The PLC can change the display while a value is being typed. The entry survives only while its
// message is still shown on the same line and in the same mode; otherwise the typed value is
// discarded unwritten. The mode is compared first, since the same message could turn up in both.
void PanelRuntime::dropStaleEntry() {
    if (!entry_) return;
    const ValueEntry::Place& place = entry_->place();
    if (program_->isSetPointModel()) {
        if (setPointMessage() != place.message) entry_.reset();
        return;
    }
    if (plcMode() != place.plcMode) {
        entry_.reset();
        return;
    }
    const Shown shown = shownMessages();
    if (shown[static_cast<std::size_t>(place.line)] != place.message) entry_.reset();
}

// The line registers are wanted whatever is shown, because they decide the mode and the messages.
// The password register joins them only while a password is being asked for.
void PanelRuntime::wantShownPoints(const Shown& shown) {
    std::vector<PointId> wanted;
    for (const RunWord& word : program_->lineRegisters()) addWanted(wanted, word);
    addWanted(wanted, program_->ledWord());
    addWanted(wanted, program_->annunciatorWord());
    for (const auto& index : shown) {
        if (!index) continue;
        const RunMessage& message = program_->messages()[*index];
        for (const RunItem& item : message.items) addWanted(wanted, item.word);
        if (message.entry.decimalPoint) addWanted(wanted, *message.entry.decimalPoint);
    }
    if (entry_ && entry_->askingPassword()) addWanted(wanted, program_->plcPassword());
    // Sorted and without duplicates, the list depends only on which points are needed, so
    // setWanted() is called for a real change and not for a new order.
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    if (wanted != wanted_) {
        wanted_ = wanted;
        words_.memory().setWanted(wanted_);
    }
}

// Stale entries go before anything is drawn, so a typed value cannot appear in another message.
// The view is then built afresh, with the special texts laid over the finished lines, and the
// result tells whether it differs from the one before.
bool PanelRuntime::update() {
    keys_.followReleaseBits();
    dropStaleEntry();
    keys_.noteTime(nowMs_);

    const Shown shown = shownMessages();
    const bool inMenu = !program_->isSetPointModel() && !plcMode();
    PanelView view;
    for (std::size_t line = 0; line < shown.size(); ++line) {
        if (!shown[line]) {
            view.lines.push_back(textLine({}));
            continue;
        }
        const RunMessage& message = program_->messages()[*shown[line]];
        // The line is compared too, because several line registers may name the same message and
        // only one of those lines is being edited.
        const bool entering = entry_ && entry_->place().message == *shown[line] &&
                              entry_->place().line == static_cast<int>(line);
        if (entering && entry_->askingPassword()) {
            view.lines.push_back(textLine(runtime_texts::kPasswordPrompt +
                                          std::string(entry_->typedPassword().size(),
                                                      runtime_texts::kPasswordDigit)));
        } else if (program_->isSetPointModel()) {
            view.lines.push_back(textLine(message.text));
            const FieldValue value = entering ? FieldValue::of(entry_->value())
                                     : message.items[0].present ? fieldValue(message, 0)
                                                                : FieldValue::blank();
            view.digits = setPointDigitsText(value, decimals(message, kSetPointDigits));
        } else {
            view.lines.push_back(messageLine(
                message, inMenu, entering ? std::optional(entry_->value()) : std::nullopt));
        }
    }
    // No digits were set if no message is selected or the password prompt took the line; the digit
    // display is then drawn from a blank value.
    if (program_->isSetPointModel() && view.digits.empty()) {
        view.digits = setPointDigitsText(FieldValue::blank(), 0);
    }
    if (wrongPasswordLine_) {
        view.lines[static_cast<std::size_t>(*wrongPasswordLine_)] =
            textLine(runtime_texts::kWrongPassword);
    }
    // Comes after the wrong-password text, so on a display with one line the fault is the text
    // that remains.
    if (const std::string fault = words_.memory().fault(); !fault.empty() && !view.lines.empty()) {
        view.lines.back() = textLine(fault);
    }
    view.leds = keys_.leds();
    view.ledsLit = keys_.ledsLit();
    view.lamps = keys_.lamps();
    wantShownPoints(shown);

    // Must be compared before the move, which gives the new view's contents to view_.
    const bool changed = !(view == view_);
    view_ = std::move(view);
    return changed;
}

}  // namespace kalvo
