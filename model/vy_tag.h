#pragma once

#include <cstdint>
#include <string>

#include "model/address_descriptor.h"

namespace kalvo {

class TVyProject;
class LineReader;
class LineWriter;
class UserInteraction;

// How a PLC value is coded: 0 BCD 16-bit, 1 binary 16-bit, 2 BCD 32-bit, 3 binary 32-bit.
namespace value_kind {
inline constexpr std::int32_t BcdWord = 0;
inline constexpr std::int32_t BinaryWord = 1;
inline constexpr std::int32_t BcdDouble = 2;
inline constexpr std::int32_t BinaryDouble = 3;
inline bool isKnown(std::int32_t kind) {
    return kind >= BcdWord && kind <= BinaryDouble;
}
// Bytes the panel protocol gives a value of this kind (0 for an unknown kind).
std::int32_t byteWidth(std::int32_t kind);
}  // namespace value_kind

// Access of a data item: 0 read and write, 1 read only, 2 write only.
namespace access_type {
inline constexpr std::int32_t ReadWrite = 0;
inline constexpr std::int32_t ReadOnly = 1;
inline constexpr std::int32_t WriteOnly = 2;
inline bool isKnown(std::int32_t access) {
    return access >= ReadWrite && access <= WriteOnly;
}
}  // namespace access_type

// List number of an address that is not in the address list.
inline constexpr std::int32_t kNotInAddressList = 65535;

// One PLC address: what the user typed, the Korvo tag name in tag-name mode,
// and the encoded form the project's plug-in made of it. The owning project's
// PLC choice fixes how many encoded bytes count.
class TVyTag {
  public:
    explicit TVyTag(TVyProject* project = nullptr);
    TVyTag(const TVyTag& other) = default;
    // Copies every field but the owning project.
    TVyTag& operator=(const TVyTag& other);
    virtual ~TVyTag() = default;

    // Value kind 0, no address, no tag name; list number and descriptor stay.
    virtual void reset();
    virtual void write(LineWriter& out) const;
    // Throws TVyException (Z006) for a value kind outside 0..3; false when a
    // derived record's own lines are bad.
    virtual bool read(LineReader& in, UserInteraction& ui);
    virtual std::string accessText() const;

    // The clipboard form: the same lines, each ended by a line feed.
    void appendTextForm(std::string& text) const;
    // Consumes this record's lines from the front of `text`.
    bool readTextForm(std::string& text, UserInteraction& ui);

    TVyProject* project() const { return project_; }
    std::int32_t listNumber() const { return listNumber_; }
    void setListNumber(std::int32_t number) { listNumber_ = number; }
    std::int32_t valueKind() const { return valueKind_; }
    void setValueKind(std::int32_t kind) { valueKind_ = kind; }
    const std::string& address() const { return address_; }
    // Stores a text without asking the plug-in (file reading, tag-map renames).
    void setAddressText(std::string text) { address_ = std::move(text); }
    const std::string& tagName() const { return tagName_; }
    void setTagName(std::string name) { tagName_ = std::move(name); }
    bool hasAddress() const { return !address_.empty(); }
    AddressDescriptor& descriptor() { return descriptor_; }
    const AddressDescriptor& descriptor() const { return descriptor_; }

    // Checks `text` with the project's plug-in and stores it (normalised
    // unless keepText) with its new descriptor. Nothing changes on failure.
    bool assignAddress(std::string text, std::int32_t access, bool keepText = false);
    // Fills the descriptor again from the stored text; the text stays.
    bool revalidate();

    // Equal when both have no address, or when the value kinds and the encoded
    // blocks (over the PLC's encoded address length) are equal.
    bool equals(const TVyTag& other) const;

  protected:
    void writeTagLines(LineWriter& out) const;
    void readTagLines(LineReader& in);

  private:
    TVyProject* project_;
    std::int32_t listNumber_ = kNotInAddressList;
    std::int32_t valueKind_ = value_kind::BcdWord;
    std::string address_;
    std::string tagName_;
    AddressDescriptor descriptor_;
};

}  // namespace kalvo
