/*
 * Ties a project document to the PLC and tag map services it is opened with, and finds the panel a
 * command works on.
 */
#include "opened_project.h"

#include "cli_context.h"
#include "model/project.h"
#include "plchost/driver_catalog.h"
#include "transfer_session.h"
#include "usage_error.h"

namespace kalvo::cli {

// document_ is given the addresses of services_ and tagMaps_, so both are declared before it:
// built first, destroyed last.
OpenedProject::OpenedProject(CliContext& context)
    : services_([&context]() -> const DriverCatalog& { return context.catalog(); },
                context.ui()),
      tagMaps_(context.ui()),
      document_(context.ui(), &services_, &tagMaps_) {}

bool OpenedProject::open(const std::string& path) {
    return document_.open(path);
}

TVyPanel& OpenedProject::panel(const std::optional<int>& port) {
    selectPanelPort(project(), port);
    TVyPanel* panel = project().currentPanel();
    if (!panel) throw UsageError("the project has no panel on its selected port");
    return *panel;
}

}  // namespace kalvo::cli
