#include "staged_host.h"

#include <cstdio>

#include "common/install_paths.h"

namespace kalvo::bench {
namespace {

// The install folder has to be known before the router loads libDexmor.
const std::string& installed(const std::string& stage) {
    InstallPaths::setOverride(stage);
    return stage;
}

}  // namespace

StagedHost::StagedHost(const std::string& stageFolder)
    : stage(installed(stageFolder)),
      router(ui),
      discovery(stage + "/dll/"),
      services([this]() -> const DriverCatalog& { return discovery.catalog(); }, ui) {}

const DriverEntry* StagedHost::orvane() const {
    const DriverEntry* entry = discovery.catalog().find(1, 9);
    if (!entry) std::fprintf(stderr, "no Orvane plug-in in %s/dll\n", stage.c_str());
    return entry;
}

}  // namespace kalvo::bench
