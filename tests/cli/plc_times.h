#pragma once

#include <string>

namespace kalvo::test {

// A copy of the Modbus project `source` in `folder` with its PLC's Timeout
// Time and Poll Time (in tenths of a second) set, so a test sees a PLC fail
// and come back within its patience; empty (and a test failure) when the
// file holds no Modbus attribute block where a project keeps it.
std::string withPlcTimes(const std::string& source, const std::string& folder, int timeoutTenths,
                         int pollTenths);

}  // namespace kalvo::test
