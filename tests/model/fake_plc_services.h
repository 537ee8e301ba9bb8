#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/plc_services.h"

namespace kalvo::test {

// What the fake plug-ins were asked, shared by every plug-in one fake loads.
struct FakePluginLog {
    std::vector<std::string> loads;        // paths
    std::vector<std::string> validations;  // texts
    std::vector<std::string> revalidations;
};

// A plug-in that accepts a letter group followed by digits (":" and "."
// allowed), writes it in upper case without leading zeros, and encodes that
// form padded to its encoded length. Texts starting with "bad" are refused.
class FakePlcServices : public PlcServices {
  public:
    FakePlcServices();

    // Installs (manufacturer, model) under `name` at `path`.
    void install(std::uint8_t manufacturer, std::uint8_t model, std::string name, std::string path);
    void setEncodedLength(std::int32_t length) { encodedLength_ = length; }

    std::optional<InstalledPlc> findInstalled(std::uint8_t manufacturer,
                                              std::uint8_t model) override;
    std::unique_ptr<PlcPlugin> load(const std::string& path) override;

    FakePluginLog& log() { return *log_; }
    int lookups() const { return lookups_; }

  private:
    std::map<std::pair<std::uint8_t, std::uint8_t>, InstalledPlc> installed_;
    std::shared_ptr<FakePluginLog> log_;
    std::int32_t encodedLength_ = 7;
    int lookups_ = 0;
};

// The fake's normal form of an address text ("n7:010" -> "N7:10"); empty
// when the fake refuses the text.
std::string fakeNormalForm(const std::string& text);

}  // namespace kalvo::test
