#pragma once

#include <string>

#include "common/scripted_interaction.h"
#include "plchost/driver_discovery.h"
#include "plchost/model_plc_services.h"
#include "plchost/plugin_message_router.h"

namespace kalvo::bench {

// The driver host as the program sets it up, on the staged install folder:
// plug-in messages routed, plug-ins discovered, model services on top.
struct StagedHost {
    explicit StagedHost(const std::string& stage);

    // The staged SLC 500 plug-in the benchmarks' projects use; null (and a
    // line on stderr saying why) when it is not there.
    const DriverEntry* orvane() const;

    std::string stage;
    ScriptedInteraction ui;
    PluginMessageRouter router;
    DriverDiscovery discovery;
    ModelPlcServices services;
};

}  // namespace kalvo::bench
