#include "simulate_interactive.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "exit_codes.h"
#include "runtime/panel_runtime.h"
#include "runtime/run_program.h"
#include "simulate_report.h"
#include "simulate_script.h"
#include "simulate_texts.h"
#include "simulated_plc.h"
#include "tagmap/fill_in_order.h"
#include "terminal_screen.h"

namespace kalvo::cli {
namespace {

namespace texts = simulate_texts;
using Clock = std::chrono::steady_clock;

// How often the screen looks at the clock while no key comes: often enough
// for a LED flashing at half a second.
constexpr int kTickMs = 100;

std::optional<PanelKey> panelKeyOf(const TerminalScreen::Input& input) {
    using Kind = TerminalScreen::Input::Kind;
    switch (input.kind) {
    case Kind::Up:
        return PanelKey::Up;
    case Kind::Down:
        return PanelKey::Down;
    case Kind::Enter:
        return PanelKey::Enter;
    case Kind::Back:
        return PanelKey::Back;
    case Kind::Delete:
        return PanelKey::Clear;
    case Kind::Function:
        if (input.function >= 1 && input.function <= 5) {
            return static_cast<PanelKey>(static_cast<int>(PanelKey::F1) + input.function - 1);
        }
        return std::nullopt;
    case Kind::Character:
        return keyFromName(std::string(1, input.character));
    case Kind::None:
    case Kind::PageUp:
    case Kind::PageDown:
        break;
    }
    return std::nullopt;
}

// The panel, the keys and the last message first, so they stay in sight;
// the PLC table fills the rows left, from row `tableTop` on, and says which
// rows it shows when it does not fit.
std::vector<std::string> screenLines(const PanelRuntime& panel, const PlcMemory& memory,
                                     const std::string& title, const std::string& message,
                                     int screenRows, std::size_t& tableTop) {
    std::vector<std::string> lines{title, {}};
    for (std::string& line : panelLines(panel)) lines.push_back(std::move(line));
    lines.emplace_back();
    lines.push_back(fillInOrder(texts::kInteractiveKeys,
                                {panel.program().isKeypadModel() ? texts::kInteractiveKeypad : ""}));
    lines.push_back(message);
    lines.emplace_back();

    const std::vector<std::string> plc = plcLines(panel, memory);
    // The heading and the column headings always show.
    const std::size_t fixed = std::min<std::size_t>(plc.size(), 2);
    const std::size_t body = plc.size() - fixed;
    const std::size_t free =
        static_cast<std::size_t>(std::max(0, screenRows - static_cast<int>(lines.size() + fixed)));
    lines.insert(lines.end(), plc.begin(), plc.begin() + static_cast<std::ptrdiff_t>(fixed));
    if (body <= free) {
        tableTop = 0;
        lines.insert(lines.end(), plc.begin() + static_cast<std::ptrdiff_t>(fixed), plc.end());
        return lines;
    }
    if (free == 0) return lines;
    const std::size_t shown = free - 1;  // one row says which rows these are
    tableTop = std::min(tableTop, body - shown);
    const auto first = plc.begin() + static_cast<std::ptrdiff_t>(fixed + tableTop);
    lines.insert(lines.end(), first, first + static_cast<std::ptrdiff_t>(shown));
    lines.push_back(fillInOrder(texts::kInteractiveTableRows,
                                {std::to_string(tableTop + 1), std::to_string(tableTop + shown),
                                 std::to_string(body)}));
    return lines;
}

}  // namespace

int runInteractive(PanelRuntime& panel, SimulatedPlc& plc, const std::string& projectPath,
                   int panelPort) {
    const std::string title =
        fillInOrder(texts::kInteractiveTitle, {projectPath, panelModelName(panel.program().model()),
                                               std::to_string(panelPort), plc.label()});
    const auto opened = TerminalScreen::open();
    if (!opened) {
        const char* terminal = std::getenv("TERM");
        std::fprintf(stderr, "%s\n",
                     fillInOrder(texts::kNoTerminal, {terminal ? terminal : ""}).c_str());
        return kExitFailure;
    }
    TerminalScreen& screen = *opened;
    std::string message;
    ScriptRunner runner(panel, plc, [&message](const std::string& line) { message = line; });
    int commandNumber = 0;
    auto last = Clock::now();
    std::size_t tableTop = 0;
    for (;;) {
        const int rows = screen.rows();
        screen.draw(screenLines(panel, plc.memory(), title, message, rows, tableTop));
        const TerminalScreen::Input input = screen.readKey(kTickMs);
        const auto now = Clock::now();
        panel.advance(std::chrono::duration_cast<std::chrono::milliseconds>(now - last));
        last = now;
        panel.refresh();

        // A page moves by half a screen, so a row stays in sight across it.
        const std::size_t page = static_cast<std::size_t>(std::max(1, rows / 2));
        if (input.kind == TerminalScreen::Input::Kind::PageDown) tableTop += page;
        if (input.kind == TerminalScreen::Input::Kind::PageUp) tableTop -= std::min(tableTop, page);
        if (input.kind == TerminalScreen::Input::Kind::Character && input.character == 'q') {
            return kExitSuccess;
        }
        if (input.kind == TerminalScreen::Input::Kind::Character && input.character == ':') {
            const auto typed = screen.readLine(texts::kInteractivePrompt);
            if (!typed) continue;
            message.clear();
            const ParsedLine parsed = parseScriptLine(*typed, ++commandNumber, panel.program());
            if (!parsed.error.empty()) {
                message = parsed.error;
            } else if (parsed.command) {
                if (const auto failure = runner.run(*parsed.command)) message = *failure;
            }
            continue;
        }
        if (const auto key = panelKeyOf(input); key && panel.hasKey(*key)) panel.tap(*key);
    }
}

}  // namespace kalvo::cli
