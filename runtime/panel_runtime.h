#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/field_text.h"
#include "runtime/function_keys.h"
#include "runtime/local_menu.h"
#include "runtime/panel_keys.h"
#include "runtime/plc_memory.h"
#include "runtime/run_program.h"
#include "runtime/value_entry.h"
#include "runtime/word_access.h"

namespace kalvo {

// What the panel shows at one moment.
struct PanelView {
    // Text models: each display line, as many characters as a line has.
    // Set-point model: the one description line of 16 characters.
    std::vector<std::string> lines;
    // Set-point model: the eight digits, the decimal point after the digit
    // that carries it ("   1234.5"); empty on the text models.
    std::string digits;
    // LED 1..5: off, on or flashing, and lit at this moment.
    std::array<LedState, 5> leds{};
    std::array<bool, 5> ledsLit{};
    // Lamp 1..3 (VyDuoP; off on the other models).
    std::array<LampColour, 3> lamps{};

    bool operator==(const PanelView&) const = default;
};

// A panel running its program beside a PLC memory: keys in, display, LEDs
// and lamps out, values written to the PLC. Time is given to it, never read
// from a clock, so a run is the same every time. One thread drives it.
class PanelRuntime {
  public:
    // Runs `program` beside `memory`; the memory must outlive the runtime.
    PanelRuntime(std::shared_ptr<const RunProgram> program, PlcMemory& memory);

    // The program it runs (its points, its model).
    const RunProgram& program() const { return *program_; }
    const std::shared_ptr<const RunProgram>& sharedProgram() const { return program_; }
    // Whether the panel has this key (the keypad is VyDuoP's alone, the
    // set-point model has no function keys).
    bool hasKey(PanelKey key) const;

    // A key goes down; keys the model lacks do nothing.
    void press(PanelKey key);
    // A key comes up (Momentary function keys clear their bit).
    void release(PanelKey key);
    // Press and release.
    void tap(PanelKey key);
    // Time passes; only flashing LEDs depend on it.
    void advance(std::chrono::milliseconds elapsed);
    // Looks at the PLC memory again when its generation moved (the PLC side
    // changed a value, or its fault). True when what the panel shows changed.
    bool refresh();

    // What the panel shows now.
    const PanelView& view() const { return view_; }
    // Times the beeper has sounded (a refused value, beeper enabled).
    std::uint64_t beeps() const { return beeps_; }
    // The point the panel wrote last (an entered value, the button word), and
    // a count of its writes that moves with every one of them.
    std::optional<PointId> lastWritten() const { return words_.lastWritten(); }
    std::uint64_t writeCount() const { return words_.writeCount(); }
    // Whether the operator is entering a password or a value.
    bool entering() const { return entry_.has_value(); }
    // Milliseconds given by advance() since the start.
    std::uint64_t now() const { return nowMs_; }

  private:
    // What stands on each display line: a message index, or nothing.
    using Shown = std::vector<std::optional<std::size_t>>;

    bool plcMode() const;
    Shown shownMessages() const;
    std::optional<std::size_t> plcMessage(std::optional<std::uint32_t> number) const;
    std::optional<std::size_t> setPointMessage() const;
    void navigate(PanelKey key);
    void enter();
    void startEntry(ValueEntry::Place place);
    void finishEntry();
    std::uint32_t itemValue(const RunMessage& message) const;
    FieldValue fieldValue(const RunMessage& message, int item) const;
    int decimals(const RunMessage& message, int digits) const;
    // The message with its fields filled in; `entered` stands in data item
    // 1's field while the operator enters it.
    std::string messageLine(const RunMessage& message, bool inMenu,
                            std::optional<std::uint32_t> entered) const;
    std::string textLine(std::string text) const;
    void wantShownPoints(const Shown& shown);
    // Drops an entry whose message no longer stands where it was started.
    void dropStaleEntry();
    // Brings the view up to date; true when it changed.
    bool update();

    std::shared_ptr<const RunProgram> program_;
    WordAccess words_;
    FunctionKeys keys_;
    LocalMenu menu_;
    // PLC messages by number, and the set-point messages in number order.
    std::map<std::uint32_t, std::size_t> plcByNumber_;
    std::vector<std::size_t> setPointOrder_;
    std::vector<PointId> wanted_;
    std::uint64_t seenGeneration_ = 0;
    std::uint64_t nowMs_ = 0;
    // The local menu's cursor (a message index).
    std::optional<std::size_t> cursor_;
    // Without a selection address: the set-point message shown, as a
    // position in number order.
    std::size_t setPointStep_ = 0;
    std::optional<ValueEntry> entry_;
    // "Wrong password" stands on this line until the next key.
    std::optional<int> wrongPasswordLine_;
    // Write-only items show what was last entered at the panel.
    std::map<PointId, std::uint32_t> entered_;
    std::uint64_t beeps_ = 0;
    PanelView view_;
};

}  // namespace kalvo
