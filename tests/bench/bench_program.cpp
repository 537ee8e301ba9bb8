/*
 * Builds what a benchmark measures against: the running program, and the file of the largest
 * project on disk. The program comes first, because its driver catalogue supplies the plug-in the
 * project is filled for. Both functions take the same scripted interaction; the program is handed
 * only its address, so the caller has to keep it alive as long as the program.
 */
#include "bench_program.h"

#include <cstdio>

#include "app/frame/main_frame.h"
#include "app/kalvo_app.h"
#include "common/scripted_interaction.h"
#include "maximal_project.h"
#include "model/project_document.h"
#include "plchost/driver_catalog.h"

namespace kalvo::bench {

std::unique_ptr<app::CKalvoApp> startProgram(ScriptedInteraction& ui) {
    app::CKalvoApp::Options options;
    options.splash = false;
    options.ui = &ui;
    auto kalvo = std::make_unique<app::CKalvoApp>(std::vector<std::string>{}, options);
    kalvo->initInstance();
    kalvo->mainFrame()->resize(1280, 900);
    return kalvo;
}

bool saveMaximalOrvaneProject(app::CKalvoApp& kalvo, ScriptedInteraction& ui,
                              const std::string& path) {
    const DriverEntry* orvane = kalvo.drivers().find(1, 9);
    if (!orvane) {
        std::fprintf(stderr, "no Orvane plug-in among the staged ones\n");
        return false;
    }
    // This document is separate from the program's own and ends with the function; only the file
    // is left.
    ProjectDocument source(ui, nullptr);
    fillMaximalProject(*source.project(), orvane->name, orvane->path, orvane->mfgCode,
                       orvane->modelCode);
    if (!source.save(path)) {
        std::fprintf(stderr, "the largest project could not be saved at %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace kalvo::bench
