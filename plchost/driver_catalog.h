#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kalvo {

// One installed plug-in as discovery found it.
struct DriverEntry {
    std::string name;  // display name (Plc_Name)
    std::string path;  // full path of the plug-in file
    std::uint8_t mfgCode = 0;
    std::uint8_t modelCode = 0;

    bool operator==(const DriverEntry&) const = default;
};

// The driver list (in folder order) and the index from (manufacturer, model)
// to a list position. Two plug-ins with the same codes are both listed; the
// later one owns the key.
class DriverCatalog {
  public:
    void add(DriverEntry entry);

    const std::vector<DriverEntry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    std::optional<std::size_t> position(std::uint8_t mfgCode, std::uint8_t modelCode) const;
    const DriverEntry* find(std::uint8_t mfgCode, std::uint8_t modelCode) const;

  private:
    std::vector<DriverEntry> entries_;
    std::map<std::pair<std::uint8_t, std::uint8_t>, std::size_t> index_;
};

// The installed plug-in of a PLC named by its codes (a project file or a panel
// names it so). Throws TVyException with the P007 text when none is installed.
const DriverEntry& requireInstalledPlc(const DriverCatalog& catalog, int mfgCode, int modelCode);

}  // namespace kalvo
