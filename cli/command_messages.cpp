// kalvoctl messages: one panel's messages as a spreadsheet (CSV), out of a
// project and into it. An import checks every row first and changes nothing
// when any is wrong; it never asks.
#include <array>
#include <cstdio>

#include "cli_commands.h"
#include "cli_context.h"
#include "common/user_interaction.h"
#include "exit_codes.h"
#include "interchange/interchange_texts.h"
#include "interchange/message_csv.h"
#include "interchange/text_fill.h"
#include "model/file_access.h"
#include "model/panel.h"
#include "model/project.h"
#include "opened_project.h"
#include "option_parser.h"
#include "usage_error.h"

namespace kalvo::cli {
namespace {

namespace texts = interchange_texts;
using interchange::fill;

constexpr OptionSpec kPanelPort{"--panel-port", true};
constexpr OptionSpec kOut{"--out", true};
constexpr OptionSpec kReplace{"--replace", false};

// Both failures leave as a UsageError, which run in main.cpp turns into the command's usage text
// and exit code 2. The number of files must match exactly: 1 for export, 2 for import.
ParsedArguments parse(const CommandArgs& args, std::span<const OptionSpec> specs,
                      std::size_t positionals) {
    std::string error;
    auto parsed = parseArguments(args, specs, false, error);
    if (!parsed) throw UsageError(error);
    if (parsed->positional.size() != positionals) {
        throw UsageError("expected " + std::to_string(positionals) + " file(s)");
    }
    return *parsed;
}

// Without the option the result is empty and OpenedProject::panel is left to pick the panel. A
// given number must lie between 1 and kMaxPanels, so "0" is a usage error and not a way to ask for
// the default.
std::optional<int> panelPort(const ParsedArguments& parsed) {
    const auto text = parsed.value(kPanelPort.name);
    if (!text) return std::nullopt;
    const auto number = parseNumber(*text, 1, kMaxPanels);
    if (!number) throw UsageError("bad value for --panel-port: " + *text);
    return static_cast<int>(*number);
}

void tell(UserInteraction& ui, const std::string& text) {
    ui.show({text, MessageIcon::Information, MessageButtons::Ok, {}, {}});
}

int exportMessages(CliContext& context, const CommandArgs& args) {
    const std::array<OptionSpec, 2> specs{kPanelPort, kOut};
    const ParsedArguments parsed = parse(args, specs, 1);
    OpenedProject opened(context);
    if (!opened.open(parsed.positional.front())) return kExitFailure;
    const std::string csv = interchange::exportMessages(opened.panel(panelPort(parsed)));
    // With --out the CSV goes to that file alone and stdout stays empty.
    if (const auto out = parsed.value(kOut.name)) {
        if (replaceFileContents(*out, csv)) return kExitSuccess;
        context.ui().showError(fill(texts::kCannotWrite, {*out}));
        return kExitFailure;
    }
    std::fwrite(csv.data(), 1, csv.size(), context.out());
    return kExitSuccess;
}

// Works in the opened project and saves last: a CSV that can't be read or has a bad row returns
// before any save, so the project file on disk is still the old one.
int importMessages(CliContext& context, const CommandArgs& args) {
    const std::array<OptionSpec, 3> specs{kPanelPort, kOut, kReplace};
    const ParsedArguments parsed = parse(args, specs, 2);
    const std::string& projectPath = parsed.positional[0];
    const std::string& csvPath = parsed.positional[1];
    OpenedProject opened(context);
    if (!opened.open(projectPath)) return kExitFailure;
    // The file keeps its selected port; --panel-port only picks the panel.
    const std::int32_t selectedPort = opened.project().portTable().selectedPort();
    // The selected port has to be read before this call; both paths that save put it back first.
    TVyPanel& panel = opened.panel(panelPort(parsed));
    const auto csv = readFileBytes(csvPath);
    if (!csv) {
        context.ui().showError(fill(texts::kCannotRead, {csvPath}));
        return kExitFailure;
    }
    const auto mode =
        parsed.has(kReplace.name) ? interchange::ImportMode::Replace : interchange::ImportMode::Merge;
    const interchange::MessageImport result =
        interchange::importMessages(*csv, csvPath, panel, mode);
    // Shows every problem, not just the first, so that the spreadsheet can be corrected in one go.
    if (!result.ok()) {
        for (const std::string& problem : result.problems) context.ui().showError(problem);
        return kExitFailure;
    }
    const auto out = parsed.value(kOut.name);
    if (!result.changed()) {
        tell(context.ui(), texts::kImportUnchanged);
        // The file stays as it is; --out still gets the project.
        opened.project().portTable().setSelectedPort(selectedPort);
        // The || binds before the ?: here: without --out nothing is saved and the result is
        // success, with it the save decides.
        return !out || opened.document().save(*out) ? kExitSuccess : kExitFailure;
    }
    // Reached only when the import is both ok and changed, which is what the dereference of
    // result.panel relies on.
    opened.project().putPanelCopy(*result.panel);
    opened.project().portTable().setSelectedPort(selectedPort);
    // Without --out the project is saved over its own file. --replace has no say in that; it only
    // selects the import mode.
    if (!opened.document().save(out.value_or(projectPath))) return kExitFailure;
    tell(context.ui(), fill(texts::kImportChanged, {std::to_string(result.rows)}));
    return kExitSuccess;
}

}  // namespace

// The empty check must come first, since both begin() + 1 and front() need an element. The
// subcommand word is dropped before the rest is parsed, so "export A.kvx" counts as one file.
int runMessages(CliContext& context, const CommandArgs& args) {
    if (args.empty()) throw UsageError("messages takes export or import");
    const CommandArgs rest(args.begin() + 1, args.end());
    if (args.front() == "export") return exportMessages(context, rest);
    if (args.front() == "import") return importMessages(context, rest);
    throw UsageError("messages takes export or import, not " + args.front());
}

}  // namespace kalvo::cli
