// kalvoctl show: the whole project as readable, line-oriented text, the
// same text for the same project, so that git diff can show a project's
// changes (the README has the two lines of git configuration).
#include <cstdio>

#include "cli_commands.h"
#include "cli_context.h"
#include "exit_codes.h"
#include "interchange/project_text.h"
#include "model/project.h"
#include "opened_project.h"
#include "plchost/plc_manager.h"
#include "usage_error.h"

namespace kalvo::cli {

int runShow(CliContext& context, const CommandArgs& args) {
    if (args.size() != 1) throw UsageError("show takes one project file");
    OpenedProject opened(context);
    if (!opened.open(args.front())) return kExitFailure;
    const TVyProject& project = opened.project();
    TVyPlcManager2 plugin(project.plc().path, context.ui());
    const std::string text =
        interchange::projectText(project, plugin.attributeSettings(project.plc().attributes));
    std::fwrite(text.data(), 1, text.size(), context.out());
    return kExitSuccess;
}

}  // namespace kalvo::cli
