// kalvoctl addresses: one panel's PLC addresses as the address database view
// lists them, as PDF (its Print button's pages) or as tab-separated text for
// a spreadsheet or a PLC tag import.
#include <array>
#include <cstdio>
#include <optional>
#include <span>

#include "cli_commands.h"
#include "cli_context.h"
#include "common/user_interaction.h"
#include "exit_codes.h"
#include "model/project.h"
#include "option_parser.h"
#include "print_session.h"
#include "report/address_listing.h"
#include "report/pdf_output.h"
#include "transfer_session.h"
#include "usage_error.h"

namespace kalvo::cli {
namespace {

constexpr std::array<OptionSpec, 2> kOptions{{
    {"--panel-port", true},
    {"--pdf", true},
}};

// Tabs go between cells only, so "a", "" and "c" give a, two tabs, c and a newline: an empty cell
// still holds its column.
void writeCells(std::FILE* out, std::span<const std::string> cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) std::fputc('\t', out);
        std::fwrite(cells[i].data(), 1, cells[i].size(), out);
    }
    std::fputc('\n', out);
}

// The view's top group as name and address, then its table with its headings.
void writeTabSeparated(const report::AddressListing& listing, std::FILE* out) {
    for (const report::PanelAddress& item : listing.viewPanelAddresses) {
        writeCells(out, std::array{item.name, item.address});
    }
    writeCells(out, report::viewTableHeadings());
    for (const report::AddressRow& row : listing.rows) writeCells(out, row);
}

}  // namespace

// The project is opened, one panel is selected and a single listing is made from it, which then
// goes either to the PDF or to stdout. Both forms therefore show the same rows, and with --pdf
// nothing is written to stdout.
int runAddresses(CliContext& context, const CommandArgs& args) {
    std::string error;
    auto parsed = parseArguments(args, kOptions, false, error);
    if (!parsed) throw UsageError(error);
    if (parsed->positional.size() != 1) throw UsageError("give exactly one project file");
    const auto pdf = parsed->value("--pdf");
    // An absent --pdf means text output, so an empty name has to be refused here and not treated
    // as absent.
    if (pdf && pdf->empty()) throw UsageError("--pdf wants a file name");

    // Done before the session opens the project, so a clash between the two names is found before
    // any output is written.
    if (pdf) requireDistinctOutput(parsed->positional.front(), *pdf);

    PrintSession session(context);
    const auto project = session.openProject(parsed->positional.front());
    if (!project) return kExitFailure;
    // Stays empty without --panel-port, which leaves the choice of panel to selectPanelPort().
    std::optional<int> panelPort;
    if (const auto text = parsed->value("--panel-port")) {
        // Ports count from 1, so 0, a number above kMaxPanels and a text that is no number are all
        // usage errors. This is reached only once the project has opened.
        const auto number = parseNumber(*text, 1, kMaxPanels);
        if (!number) throw UsageError("bad value for --panel-port: " + *text);
        panelPort = static_cast<int>(*number);
    }
    selectPanelPort(*project, panelPort);
    const TVyPanel* panel = project->currentPanel();
    // The selected port may have no panel. The message takes the port from the project, so it
    // names the right one even when no option was given.
    if (!panel) {
        context.ui().showError("The project has no panel on port " +
                               std::to_string(project->portTable().selectedPort()));
        return kExitFailure;
    }
    const report::AddressListing listing = report::addressListing(*project, *panel);
    if (!pdf) {
        writeTabSeparated(listing, context.out());
        return kExitSuccess;
    }
    // Reuses the string from argument parsing, which now receives the reason the PDF could not be
    // written.
    if (!report::writeAddressListingPdf(listing, *pdf, error)) {
        context.ui().showError(error);
        return kExitFailure;
    }
    return kExitSuccess;
}

}  // namespace kalvo::cli
