/*
 * Runs the simulated panel on a terminal in one loop on one thread. Each pass draws the whole
 * screen, waits a short while for a key, lets the elapsed time pass on the panel, refreshes it and
 * then acts on the key. A key is either "q", a ":" command for the script runner, or a key of the
 * panel. Runner output and errors share one message line, which stays until the next command.
 */
#include "simulate_interactive.h"

#include <chrono>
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
#include "tagmap/fill_in_order.h"
#include "terminal_screen.h"

namespace kalvo::cli {
namespace {

namespace texts = simulate_texts;
using Clock = std::chrono::steady_clock;

// How often the screen looks at the clock while no key comes: often enough
// for a LED flashing at half a second.
constexpr int kTickMs = 100;

// Nothing for input that stands for no panel key. The caller still has to ask whether this panel
// has the key.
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
        // Counts on F1 to F5 being consecutive in PanelKey: function 3 gives F1 + 2. Higher
        // function keys are ignored.
        if (input.function >= 1 && input.function <= 5) {
            return static_cast<PanelKey>(static_cast<int>(PanelKey::F1) + input.function - 1);
        }
        return std::nullopt;
    case Kind::Character:
        return keyFromName(std::string(1, input.character));
    case Kind::None:
        break;
    }
    return std::nullopt;
}

std::vector<std::string> screenLines(const PanelRuntime& panel, const PlcMemory& memory,
                                     const std::string& title, const std::string& message) {
    std::vector<std::string> lines{title, {}};
    for (std::string& line : panelReport(panel, memory)) lines.push_back(std::move(line));
    lines.emplace_back();
    lines.push_back(fillInOrder(texts::kInteractiveKeys,
                                {panel.program().isKeypadModel() ? texts::kInteractiveKeypad : ""}));
    // Added even when empty, so the screen keeps its number of lines as messages come and go.
    lines.push_back(message);
    return lines;
}

}  // namespace

int runInteractive(PanelRuntime& panel, PlcMemory& memory, const std::string& projectPath,
                   int panelPort) {
    const std::string title =
        fillInOrder(texts::kInteractiveTitle, {projectPath, panelModelName(panel.program().model()),
                                               std::to_string(panelPort)});
    const auto opened = TerminalScreen::open();
    if (!opened) {
        // getenv gives null when TERM is not set, and a std::string must not be made from null.
        const char* terminal = std::getenv("TERM");
        std::fprintf(stderr, "%s\n",
                     fillInOrder(texts::kNoTerminal, {terminal ? terminal : ""}).c_str());
        return kExitFailure;
    }
    TerminalScreen& screen = *opened;
    std::string message;
    // The runner writes through a reference to message, so message is declared before it. Each
    // line replaces the one before: after a command that prints several, the last is seen.
    ScriptRunner runner(panel, memory, [&message](const std::string& line) { message = line; });
    int commandNumber = 0;
    auto last = Clock::now();
    for (;;) {
        screen.draw(screenLines(panel, memory, title, message));
        const TerminalScreen::Input input = screen.readKey(kTickMs);
        const auto now = Clock::now();
        // Advances by measured time, not by kTickMs, because a key ends the wait early. Time spent
        // typing a command counts as well: now was taken before the prompt, so the next pass
        // includes it.
        panel.advance(std::chrono::duration_cast<std::chrono::milliseconds>(now - last));
        last = now;
        panel.refresh();

        // "q" and ":" are taken before the panel's keys are looked up, so neither can reach the
        // panel.
        if (input.kind == TerminalScreen::Input::Kind::Character && input.character == 'q') {
            return kExitSuccess;
        }
        if (input.kind == TerminalScreen::Input::Kind::Character && input.character == ':') {
            const auto typed = screen.readLine(texts::kInteractivePrompt);
            // A prompt left without a line keeps the old message and uses up no command number.
            if (!typed) continue;
            message.clear();
            const ParsedLine parsed = parseScriptLine(*typed, ++commandNumber, panel.program());
            // A line with neither error nor command does nothing beyond clearing the message.
            if (!parsed.error.empty()) {
                message = parsed.error;
            } else if (parsed.command) {
                if (const auto failure = runner.run(*parsed.command)) message = *failure;
            }
            continue;
        }
        // hasKey is asked first because the keyboard offers keys that some panel models lack.
        if (const auto key = panelKeyOf(input); key && panel.hasKey(*key)) panel.tap(*key);
    }
}

}  // namespace kalvo::cli
