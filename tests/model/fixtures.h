#pragma once

#include <string>
#include <vector>

#include "fake_plc_services.h"

namespace kalvo::test {

// tests/model/fixtures/<relative>.
std::string fixturePath(const std::string& relative);
std::string readFixture(const std::string& relative);

// The good and the rejected fixture files, by name.
std::vector<std::string> goodFixtures();

// Installs the five PLCs the fixtures name, under the names and paths the
// fixtures store, so that a file read through `services` writes back as it was.
void installFixturePlcs(FakePlcServices& services);

// `bytes` with the first line equal to `from` replaced by `to`.
std::string replaceLine(std::string bytes, const std::string& from, const std::string& to);

}  // namespace kalvo::test
