// kalvo-standin-images: writes the stand-in panel-side driver images into
// the staged driver/ folder at build time.
//   kalvo-standin-images OUTDIR NAME:SIZE ...
// Each NAME.plx holds SIZE made-up bytes from 0x8000 on, with a hole of 32
// bytes in the middle. Nothing in them runs on a panel.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "comm/hex/standin_image.h"

namespace {

constexpr std::uint32_t kDriverImageStart = 0x8000;
constexpr std::size_t kGap = 32;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: kalvo-standin-images OUTDIR NAME:SIZE ...\n");
        return 2;
    }
    const std::string folder = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string spec = argv[i];
        const std::size_t colon = spec.rfind(':');
        const long size = colon == std::string::npos ? 0 : std::atol(spec.c_str() + colon + 1);
        // The whole image, hole included, must fit below 0x10000.
        if (colon == 0 || size <= 0 || size + static_cast<long>(kGap) > 0x8000) {
            std::fprintf(stderr, "kalvo-standin-images: bad image %s\n", spec.c_str());
            return 2;
        }
        const std::string name = spec.substr(0, colon);
        const std::string path = folder + "/" + name + ".plx";
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << kalvo::intelHexText(kalvo::standInImageBytes(name, static_cast<std::size_t>(size)),
                                   kDriverImageStart, kGap);
        if (!out.flush()) {
            std::fprintf(stderr, "kalvo-standin-images: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
