// kalvoctl report: the project's documentation report as PDF, the pages File
// Print makes.
#include <array>

#include "cli_commands.h"
#include "cli_context.h"
#include "common/user_interaction.h"
#include "exit_codes.h"
#include "model/project.h"
#include "option_parser.h"
#include "print_session.h"
#include "report/pdf_output.h"
#include "usage_error.h"

namespace kalvo::cli {
namespace {

constexpr std::array<OptionSpec, 4> kOptions{{
    {"--pdf", true},
    {"--landscape", false},
    {"--all-panels", false},
    {"--mono", false},
}};

}  // namespace

// Checks the whole command line before it opens the project, so a usage error costs no loading and
// writes no PDF.
int runReport(CliContext& context, const CommandArgs& args) {
    std::string error;
    auto parsed = parseArguments(args, kOptions, false, error);
    if (!parsed) throw UsageError(error);
    if (parsed->positional.size() != 1) throw UsageError("give exactly one project file");
    const auto pdf = parsed->value("--pdf");
    // Written as an option but required; an empty value counts as missing.
    if (!pdf || pdf->empty()) throw UsageError("--pdf is required");

    // Has to stay ahead of writeReportPdf, which is given the PDF path to write to.
    requireDistinctOutput(parsed->positional.front(), *pdf);

    PrintSession session(context);
    const auto project = session.openProject(parsed->positional.front());
    if (!project) return kExitFailure;
    report::PdfReportOptions options;
    options.report.documentTitle = QString::fromLatin1(project->fileName());
    options.report.allPanels = parsed->has("--all-panels");
    // Colour is the default and --mono turns it off, hence the negation; the other two flags are
    // passed on as they are.
    options.report.colour = !parsed->has("--mono");
    options.landscape = parsed->has("--landscape");
    // Reuses the string from argument parsing, which is done with it by now, for the report's own
    // error text.
    if (!report::writeReportPdf(*project, options, *pdf, error)) {
        context.ui().showError(error);
        return kExitFailure;
    }
    return kExitSuccess;
}

}  // namespace kalvo::cli
