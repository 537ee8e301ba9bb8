#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "plcapi/plcapi.h"

namespace kalvo {

// Owns a PLC_ADDRESS_INFO and the encoded block a plug-in allocated for it.
// Copies duplicate the block with the project's encoded address length.
class AddressDescriptor {
public:
    AddressDescriptor();
    ~AddressDescriptor();
    AddressDescriptor(const AddressDescriptor& other);
    AddressDescriptor& operator=(const AddressDescriptor& other);
    AddressDescriptor(AddressDescriptor&& other) noexcept;
    AddressDescriptor& operator=(AddressDescriptor&& other) noexcept;

    PLC_ADDRESS_INFO& info() { return info_; }
    const PLC_ADDRESS_INFO& info() const { return info_; }

    // The number of bytes of the encoded block (0 while there is none).
    std::size_t encodedLength() const { return encodedLength_; }
    void setEncodedLength(std::size_t length) { encodedLength_ = length; }
    std::vector<std::uint8_t> encoded() const;
    // Replaces the block with a copy of `bytes` (the host builds descriptors
    // from what a panel sends back).
    void setEncoded(const std::vector<std::uint8_t>& bytes);

    bool isValid() const { return info_.valid != 0 && info_.encodedAddress != nullptr; }
    // Drops the block and every plug-in field.
    void reset();

    // Takes over what a successful ValidatePlc wrote into `filled`; the old
    // block is freed. `filled` no longer owns anything afterwards.
    void adopt(PLC_ADDRESS_INFO& filled, std::size_t encodedLength);

private:
    PLC_ADDRESS_INFO info_;
    std::size_t encodedLength_ = 0;
};

}  // namespace kalvo
