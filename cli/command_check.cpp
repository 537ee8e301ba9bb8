// kalvoctl check: opens a project as File Open does (the reader, the PLC
// lookup, the map file and tag-map check in tag-name mode, revalidation of
// every address) and tells whether it would open.
#include "cli_commands.h"
#include "cli_context.h"
#include "exit_codes.h"
#include "model/project_document.h"
#include "plchost/driver_catalog.h"
#include "plchost/model_plc_services.h"
#include "tagmap/korvo_tag_map_services.h"
#include "usage_error.h"

namespace kalvo::cli {

int runCheck(CliContext& context, const CommandArgs& args) {
    if (args.size() != 1) throw UsageError("check takes one project file");
    ModelPlcServices services([&context]() -> const DriverCatalog& { return context.catalog(); },
                              context.ui());
    KorvoTagMapServices tagMaps(context.ui());
    ProjectDocument document(context.ui(), &services, &tagMaps);
    return document.open(args.front()) ? kExitSuccess : kExitFailure;
}

}  // namespace kalvo::cli
