// kalvoctl convert: the PLC change of the main screen's PLC list, for many
// projects in a row. Questions take their default (No, which changes
// nothing) unless --yes; the new PLC's default settings stand in for its
// settings dialog; --map answers the map-file question of a change to Korvo
// and --log the log dialog's "Save log". The project is saved atomically.
#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "cli_commands.h"
#include "cli_context.h"
#include "common/user_interaction.h"
#include "exit_codes.h"
#include "model/project.h"
#include "model/project_document.h"
#include "option_parser.h"
#include "plc_option.h"
#include "plchost/address_conversion_log.h"
#include "plchost/driver_catalog.h"
#include "plchost/model_plc_services.h"
#include "plchost/plc_change.h"
#include "tagmap/korvo_tag_map_services.h"
#include "tagmap/tag_map_label.h"
#include "usage_error.h"

namespace kalvo::cli {
namespace {

constexpr std::array<OptionSpec, 4> kOptions{{
    {"--plc", true},
    {"--map", true},
    {"--log", true},
    {"--out", true},
}};

// Messages go to kalvoctl's stderr; the two files the change may ask for
// come from the command line: a map to open (--map) and the log to save
// (--log). A file not given counts as a cancelled choice.
class ConvertInteraction : public UserInteraction {
  public:
    ConvertInteraction(UserInteraction& messages, std::optional<std::string> mapFile,
                       std::optional<std::string> logFile)
        : messages_(messages), mapFile_(std::move(mapFile)), logFile_(std::move(logFile)) {}

    MessageAnswer show(const Message& message) override { return messages_.show(message); }
    std::optional<std::string> chooseFile(const FileChoice& choice) override {
        return choice.mode == FileChoice::Mode::Open ? mapFile_ : logFile_;
    }

  private:
    UserInteraction& messages_;
    std::optional<std::string> mapFile_;
    std::optional<std::string> logFile_;
};

// There is no tag-map line to update without a screen.
class NoTagMapLabel : public TagMapLabel {
  public:
    void apply(const TagMapLabelState&) override {}
};

// Keeps the log the change would show, to print or save once the project
// has been saved.
class KeptConversionLog : public ConversionLogView {
  public:
    void showConversionLog(const ConversionLog& log) override { log_ = log; }
    const ConversionLog& log() const { return log_; }

  private:
    ConversionLog log_;
};

void printRows(const ConversionLog& log, std::FILE* out) {
    for (const ConversionLogRow& row : conversionLogRows(log)) {
        const std::string line = row.oldAddress + '\t' + row.newAddress + '\t' + row.remark + '\n';
        std::fwrite(line.data(), 1, line.size(), out);
    }
}

// The project file stores the map's full path.
std::optional<std::string> absoluteMapPath(const std::optional<std::string>& path) {
    if (!path) return std::nullopt;
    std::error_code ignored;
    return std::filesystem::absolute(*path, ignored).string();
}

}  // namespace

int runConvert(CliContext& context, const CommandArgs& args) {
    std::string error;
    auto parsed = parseArguments(args, kOptions, false, error);
    if (!parsed) throw UsageError(error);
    if (!parsed->has("--plc")) throw UsageError("--plc is required");
    if (parsed->positional.size() != 1) throw UsageError("give exactly one project file");
    for (const char* option : {"--map", "--log", "--out"}) {
        if (parsed->has(option) && parsed->value(option)->empty()) {
            throw UsageError(std::string(option) + " needs a file name");
        }
    }
    const PlcCodes codes = plcCodes(*parsed->value("--plc"));
    const std::string projectPath = parsed->positional.front();
    const std::string outPath = parsed->value("--out").value_or(projectPath);

    ConvertInteraction ui(context.ui(), absoluteMapPath(parsed->value("--map")),
                          parsed->value("--log"));
    ModelPlcServices services([&context]() -> const DriverCatalog& { return context.catalog(); },
                              ui);
    KorvoTagMapServices tagMaps(ui);
    ProjectDocument document(ui, &services, &tagMaps);
    if (!document.open(projectPath)) return kExitFailure;

    const DriverCatalog& catalog = context.catalog();
    requireInstalledPlc(catalog, codes.mfg, codes.model);
    const auto chosen = catalog.position(static_cast<std::uint8_t>(codes.mfg),
                                         static_cast<std::uint8_t>(codes.model));
    const TVyProjectPlc& plc = document.project()->plc();
    // The file was opened, so its PLC is installed and its codes are there.
    PlcListState state;
    state.currentPosition = *catalog.position(plc.attributes.at(0), plc.attributes.at(1));
    state.nothingEdited = false;

    NoTagMapLabel label;
    KeptConversionLog kept;
    TVyPlcChange change(catalog.entries(), ui, label, kept);
    change.setSettingsSource(PlcSettingsSource::Defaults);
    const PlcChangeResult result = change.select(document, state, *chosen);
    if (result == PlcChangeResult::NoTagMap && !parsed->has("--map")) {
        throw UsageError("a change to Korvo needs its map file: give --map FILE.map");
    }
    if (result == PlcChangeResult::SamePlc) {
        // Nothing to convert; --out still gets the project.
        if (outPath == projectPath) return kExitSuccess;
    } else if (result != PlcChangeResult::Changed) {
        return kExitFailure;
    }

    if (!document.save(outPath)) return kExitFailure;
    if (kept.log().empty()) return kExitSuccess;
    if (!parsed->has("--log")) {
        printRows(kept.log(), context.out());
        return kExitSuccess;
    }
    return saveConversionLog(ui, kept.log()) ? kExitSuccess : kExitFailure;
}

}  // namespace kalvo::cli
