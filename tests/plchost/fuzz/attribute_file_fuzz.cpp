// Any bytes as an attribute file (.atr): the host reads it into the project's
// PLC choice and builds the Write PLC Attributes payload from it; each
// plug-in layout's reader (the one its settings dialog starts from) reads it
// too. What a layout reads must be a fixed point of writing and reading.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "comm/protocol/plc_attr_codec.h"
#include "common/vy_exception.h"
#include "drivers/abdf1/abdf1_attributes.h"
#include "drivers/kit/attribute_file.h"
#include "drivers/kit/layout_c.h"
#include "model/project_plc.h"
#include "plchost/attribute_file.h"
#include "plcapi/plcapi.h"

namespace {

namespace drivers = kalvo::drivers;

// Aborts instead of using assert, so the check also holds in builds with NDEBUG, and the fuzzer
// records the abort as a crash with its input.
void require(bool condition) {
    if (!condition) std::abort();
}

// Created on the first call and fixed from then on. The random number keeps fuzzers that run side
// by side out of each other's files.
std::filesystem::path scratchFolder() {
    static const std::filesystem::path folder = [] {
        const auto path = std::filesystem::temp_directory_path() /
                          ("kalvo-attribute-fuzz-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

// Its members call scratchFolder() during construction, so that function's static path is finished
// first and destroyed last, and the destructor can still use it.
struct Scratch {
    ~Scratch() {
        // Taking an error code keeps remove_all from throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(scratchFolder(), ignored);
    }
    const std::string input = (scratchFolder() / "temp.atr").string();
    const std::string rewritten = (scratchFolder() / "rewritten.atr").string();
};

const Scratch& scratch() {
    static const Scratch files;
    return files;
}

// Fields other than the two codes are zeroed by the empty braces.
drivers::PluginIdentity identity(std::uint8_t mfg, std::uint8_t model) {
    drivers::PluginIdentity id{};
    id.mfgCode = mfg;
    id.modelCode = model;
    return id;
}

// The host must return the file byte for byte, whatever it holds. A payload that can be encoded
// must then decode with a correct checksum.
void checkHostSide(const std::vector<std::uint8_t>& bytes) {
    const auto read = kalvo::readAttributeFile(scratch().input);
    require(read && *read == bytes);

    kalvo::TVyProjectPlc plc;
    plc.attributes = *read;
    std::vector<std::uint8_t> payload;
    try {
        payload = kalvo::encodePlcAttributes(plc);
    } catch (const kalvo::TVyException&) {
        return;  // too long for one frame: refused, not sent
    }
    const auto decoded = kalvo::decodePlcAttrCommand(payload);
    require(decoded && decoded->checksumOk);
}

// Whatever the input, the set has the layout's full length and begins with the plug-in's own
// codes. Any result but Read must leave exactly the defaults; after Read, writing the set and
// reading it back must give the same set.
void checkLayout(const drivers::PluginIdentity& id, const drivers::AttributeLayout& layout) {
    const drivers::AttributeFile file(id, layout);
    drivers::AttributeSet set;
    const auto result = file.read(QString::fromStdString(scratch().input), set);
    require(set.size() == layout.fileLength);
    require(set[0] == id.mfgCode && set[1] == id.modelCode);
    if (result != drivers::AttributeFile::ReadResult::Read) {
        require(set == file.defaults());
        return;
    }
    const QString rewritten = QString::fromStdString(scratch().rewritten);
    require(file.write(rewritten, set));
    drivers::AttributeSet again;
    require(file.read(rewritten, again) == drivers::AttributeFile::ReadResult::Read);
    require(again == set);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before the checks open the file. Truncation removes the rest of a longer previous input.
    std::ofstream(scratch().input, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    checkHostSide(bytes);
    checkLayout(identity(1, 9), drivers::abdf1::kLayoutA);
    checkLayout(identity(1, 4), drivers::abdf1::kLayoutB);
    checkLayout(identity(31, 3), drivers::layout_c::kLayout);
    return 0;
}
