#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/function_keys.h"
#include "runtime/panel_keys.h"
#include "runtime/plc_memory.h"

namespace kalvo {
class PanelRuntime;
class RunProgram;
struct PanelView;
}  // namespace kalvo

namespace kalvo::cli {

class SimulatedPlc;

// The commands of a kalvoctl simulate script, checked against the program
// before anything runs.
namespace script {
struct SetValue {
    PointId point;
    std::uint32_t raw;
};
struct PressKey {
    PanelKey key;
};
struct ReleaseKey {
    PanelKey key;
};
struct TapKeys {
    std::vector<PanelKey> keys;
};
struct Wait {
    std::uint32_t ms;
};
struct ExpectLine {
    int line;
    std::string text;  // UTF-8, as the script gives it
};
struct ExpectDigits {
    std::string text;
};
struct ExpectLed {
    int led;
    LedState state;
};
struct ExpectLamp {
    int lamp;
    LampColour colour;
};
struct ExpectValue {
    PointId point;
    std::uint32_t raw;
};
struct Show {};
using Action = std::variant<SetValue, PressKey, ReleaseKey, TapKeys, Wait, ExpectLine,
                            ExpectDigits, ExpectLed, ExpectLamp, ExpectValue, Show>;
}  // namespace script

struct ScriptCommand {
    int line = 0;
    script::Action action;
    // An expectation as "ok" and a failure name it: `line 1 "Tank  12.3 C"`.
    std::string expectation;
};

// One line of a script: a command, nothing (blank or comment), or the error
// that makes it no command.
struct ParsedLine {
    std::optional<ScriptCommand> command;
    std::string error;
};
ParsedLine parseScriptLine(std::string_view text, int line, const RunProgram& program);

// Runs commands against a panel and its PLC; each "ok" line and each line
// of show goes to `output`. Before it looks at the panel after a command,
// a real PLC has taken what the script did and answered a poll.
class ScriptRunner {
  public:
    using Output = std::function<void(const std::string& line)>;

    ScriptRunner(PanelRuntime& panel, SimulatedPlc& plc, Output output)
        : panel_(panel), plc_(plc), output_(std::move(output)) {}

    // Nothing when the command ran and an expectation held; the failure
    // text ("expected ..., the panel shows ...") otherwise.
    std::optional<std::string> run(const ScriptCommand& command);

  private:
    // The panel as it stands once the PLC has caught up with the script.
    const PanelView& settledView();

    PanelRuntime& panel_;
    SimulatedPlc& plc_;
    Output output_;
    bool settled_ = false;
};

// The panel's 8-bit text as UTF-8, as scripts and terminals write text.
std::string panelTextToUtf8(std::string_view text);

}  // namespace kalvo::cli
