#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/panel_catalog.h"
#include "model/tag_maps.h"
#include "runtime/plc_memory.h"
#include "runtime/point_table.h"

namespace kalvo {

class TVyPanel;
class TVyProject;
class TVyTag;
class UserInteraction;

// A PLC word the panel reads or writes, and how it codes its value. No point:
// the panel has no address for it (it reads 0 and takes no writes).
struct RunWord {
    std::optional<PointId> point;
    std::int32_t valueKind = 1;
};

// One data item of a message: where its field stands in the text and the
// word it shows.
struct RunItem {
    bool present = false;
    // Character positions of the field, left to right (the decimal point's
    // place included). Empty on the set-point model, whose value has its
    // eight digits of its own.
    std::vector<std::size_t> places;
    // Digit positions.
    int digits = 0;
    RunWord word;
};

// What the panel knows about entering data item 1.
struct RunEntry {
    enum class Password { None, Local, Plc };

    std::int32_t access = 0;  // 0 read and write, 1 read only, 2 write only
    // The allowed range: the item's limits, else 0 to the kind's largest.
    std::uint32_t lower = 0;
    std::uint32_t upper = 0;
    Password password = Password::None;
    // Decimals: read from this word when the PLC controls the point, else
    // `fixedDecimals`.
    std::optional<RunWord> decimalPoint;
    int fixedDecimals = 0;
};

// A message as the panel holds it.
struct RunMessage {
    std::int32_t number = 0;
    bool plc = false;
    bool folder = false;
    int level = 0;
    std::string text;  // 8-bit, marker bytes in place
    std::array<RunItem, 3> items;
    RunEntry entry;

    // The operator may enter a value for data item 1 here.
    bool editable() const;
};

// What a name given for a point found: the point, or why there is none.
struct PointLookup {
    std::optional<PointId> point;
    std::string error;
};

// The panel a test run runs: the project's panel as a panel holds it after
// Write to Panel (written to a simulated panel of its own and read back as
// Read from Panel does), with the table of the PLC points it uses.
class RunProgram {
  public:
    // What make() gives: the program, or the reason there is none.
    struct Made {
        std::shared_ptr<const RunProgram> program;
        std::string error;
    };
    // Runs the project's panel on `panelPort` (the selected port's panel
    // when none). The project does not change. Plug-in messages go to `ui`.
    static Made make(const TVyProject& project, std::optional<int> panelPort, UserInteraction& ui);

    ~RunProgram();
    RunProgram(const RunProgram&) = delete;
    RunProgram& operator=(const RunProgram&) = delete;

    // The panel's model and what its catalog entry says.
    PANEL_TYPE model() const { return model_; }
    bool isSetPointModel() const;
    bool isKeypadModel() const;
    int displayLines() const;
    int charactersPerLine() const;

    bool beeperEnabled() const { return beeper_; }
    // Whether the project names its addresses by Korvo tag names.
    bool tagNameMode() const { return tagNameMode_; }
    std::int32_t localPassword() const { return localPassword_; }

    // PLC messages first (ascending numbers), then the local items in tree
    // order; on the set-point model every message, in number order.
    const std::vector<RunMessage>& messages() const { return messages_; }
    // Line registers 1..displayLines() (the message selection on the
    // set-point model).
    const std::vector<RunWord>& lineRegisters() const { return lineRegisters_; }
    const RunWord& ledWord() const { return ledWord_; }
    const RunWord& buttonWord() const { return buttonWord_; }
    const RunWord& annunciatorWord() const { return annunciatorWord_; }
    const RunWord& plcPassword() const { return plcPassword_; }
    // Per LED: 0 By Button, 1 By Button & Flash, 2 By PLC.
    const std::array<std::int32_t, 5>& ledModes() const { return ledModes_; }
    // Per key: 0 Momentary, 1 Alternate, 2 Panel Set & PLC Release.
    const std::array<std::int32_t, 5>& buttonModes() const { return buttonModes_; }

    // The PLC points, one per distinct encoded address, with their uses.
    const std::vector<PlcPoint>& points() const { return table_.points(); }
    // The point of an address text (as the project spells it, or in any
    // spelling its plug-in accepts) or, in tag-name mode, of a tag name.
    PointLookup lookUp(std::string_view name) const;
    // How the PLC table names a point: its tag name in tag-name mode, else
    // its address.
    std::string pointName(PointId point) const;

  private:
    RunProgram();
    void decode(const TVyPanel& panel);
    RunWord word(const TVyTag& tag, std::string use);
    // Whether the plug-in accepts `text`, and the point it names.
    struct AddressMatch {
        bool accepted = false;
        std::optional<PointId> point;
    };
    AddressMatch pointOfAddress(const std::string& text) const;

    std::unique_ptr<TVyProject> project_;  // read back; its plug-in checks names
    bool tagNameMode_ = false;
    TVyTagMaps tagMaps_;
    PANEL_TYPE model_ = 0;
    bool beeper_ = true;
    std::int32_t localPassword_ = 0;
    std::vector<RunMessage> messages_;
    std::vector<RunWord> lineRegisters_;
    RunWord ledWord_;
    RunWord buttonWord_;
    RunWord annunciatorWord_;
    RunWord plcPassword_;
    std::array<std::int32_t, 5> ledModes_{};
    std::array<std::int32_t, 5> buttonModes_{};
    PointTable table_;
};

}  // namespace kalvo
