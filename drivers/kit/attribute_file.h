#pragma once

#include <QString>

#include "drivers/kit/attribute_layout.h"
#include "drivers/kit/plugin_identity.h"

namespace kalvo::drivers {

// Reads and writes one plug-in's attribute files. The header always comes from
// the plug-in's own identity, never from a file.
class AttributeFile {
  public:
    enum class ReadResult { Read, CannotOpen, Failed };

    AttributeFile(const PluginIdentity& identity, const AttributeLayout& layout);

    AttributeSet defaults() const;
    bool exists(const QString& path) const;
    // Bytes 0 and 1 against the own codes; a file too short to tell never matches.
    bool matches(const QString& path) const;
    // `set` starts from the defaults; on anything but Read it holds the defaults.
    ReadResult read(const QString& path, AttributeSet& set) const;
    bool write(const QString& path, const AttributeSet& set) const;
    bool writeDefaults(const QString& path) const { return write(path, defaults()); }

  private:
    void stampHeader(AttributeSet& set) const;
    std::uint8_t decode(const AttributeEntry& entry, std::uint8_t byte) const;

    const PluginIdentity& identity_;
    const AttributeLayout& layout_;
};

}  // namespace kalvo::drivers
