// Reads arbitrary text as an Intel HEX file, as a driver image and as
// firmware: a refused file leaves no image, an accepted one never outgrows
// the 16-bit address space plus one record.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "comm/hex/hex_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (std::uint32_t start :
         {kalvo::TVyExec::kDriverImageStart, kalvo::TVyExec::kFirmwareStart}) {
        std::istringstream file(text);
        kalvo::TVyExec exec(file, start);
        if (!exec.valid() && !exec.image().empty()) std::abort();
        if (exec.image().size() > 0x10000u + 255u) std::abort();
    }
    return 0;
}
