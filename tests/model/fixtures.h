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

// A copy of good/tag_name_mode.kvx in `folder` whose map path names `mapPath`
// (good/plant.map by default); returns the copy's path.
std::string writeTagNameProject(const std::string& folder, const std::string& mapPath = {});

// `bytes` with the first line equal to `from` replaced by `to`.
std::string replaceLine(std::string bytes, const std::string& from, const std::string& to);

}  // namespace kalvo::test
