#pragma once

#include <string>

namespace kalvo::cli {

// A PLC named on the command line as --plc MFG:MODEL.
struct PlcCodes {
    int mfg;
    int model;
};

// Throws UsageError unless `text` is two numbers 0..255 around a colon.
PlcCodes plcCodes(const std::string& text);

}  // namespace kalvo::cli
