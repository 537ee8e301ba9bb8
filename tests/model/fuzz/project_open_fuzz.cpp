// Any bytes as a project file, opened as File Open opens it: the reader, the
// installed plug-in looked up by its codes, the map of a tag-name project,
// and every address validated again by the real plug-in. A file that opens
// must save to bytes that open again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "common/install_paths.h"
#include "common/user_interaction.h"
#include "model/project_document.h"
#include "model/project_file.h"
#include "plchost/driver_discovery.h"
#include "plchost/model_plc_services.h"
#include "plchost/plugin_message_router.h"
#include "tagmap/korvo_tag_map_services.h"

#if !defined(_WIN32)
#include <dlfcn.h>
#endif

namespace {

// Nobody at the screen: every box takes its default answer, no file is chosen.
class NobodyThere : public kalvo::UserInteraction {
  public:
    kalvo::MessageAnswer show(const kalvo::Message& message) override {
        return kalvo::defaultAnswer(message);
    }
    std::optional<std::string> chooseFile(const kalvo::FileChoice&) override {
        return std::nullopt;
    }
};

// A folder of this process's own, so parallel runs do not share files.
std::filesystem::path scratchFolder() {
    static const std::filesystem::path folder = [] {
        const auto path = std::filesystem::temp_directory_path() /
                          ("kalvo-project-open-fuzz-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

// What File Open has around it: the install folder, the plug-in messages
// routed to the screen, the installed drivers.
struct Host {
    Host() {
        kalvo::InstallPaths::setOverride(KALVO_TEST_STAGE_DIR);
        pinPlugins();
        router = std::make_unique<kalvo::PluginMessageRouter>(ui);
        discovery = std::make_unique<kalvo::DriverDiscovery>(kalvo::InstallPaths::pluginDir());
        if (discovery->catalog().empty()) std::abort();  // nothing staged: fuzzing blind
    }
    // Discovery and every open load plug-ins and unload them again; libFuzzer
    // counts coverage inside them from their first load on and must never
    // find their counters unmapped. So each is loaded here first, for good.
    // (QLibrary cannot pin: another QLibrary's unload takes the code away.)
    void pinPlugins() {
        pin(kalvo::InstallPaths::dexmorLibraryPath());
        const std::filesystem::path folder(kalvo::InstallPaths::pluginDir());
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == kalvo::InstallPaths::pluginSuffix()) {
                pin(entry.path().string());
            }
        }
    }
    static void pin(const std::string& path) {
#if !defined(_WIN32)
        if (!::dlopen(path.c_str(), RTLD_NOW | RTLD_NODELETE)) std::abort();
#else
        (void)path;  // replay only: no coverage counters to keep
#endif
    }
    ~Host() {
        std::error_code ignored;
        std::filesystem::remove_all(scratchFolder(), ignored);
    }

    NobodyThere ui;
    std::unique_ptr<kalvo::PluginMessageRouter> router;
    std::unique_ptr<kalvo::DriverDiscovery> discovery;
    kalvo::ModelPlcServices services{[this]() -> const kalvo::DriverCatalog& {
                                         return discovery->catalog();
                                     },
                                     ui};
    kalvo::KorvoTagMapServices tagMaps{ui};
    const std::string input = (scratchFolder() / "input.kvx").string();
    const std::string saved = (scratchFolder() / "saved.kvx").string();
};

Host& host() {
    static Host instance;
    return instance;
}

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Host& h = host();
    std::ofstream(h.input, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    kalvo::ProjectDocument document(h.ui, &h.services, &h.tagMaps);
    if (!document.open(h.input)) return 0;

    require(document.save(h.saved));
    const std::string first = kalvo::writeProject(*document.project());
    kalvo::ProjectDocument again(h.ui, &h.services, &h.tagMaps);
    require(again.open(h.saved));
    require(kalvo::writeProject(*again.project()) == first);
    return 0;
}
