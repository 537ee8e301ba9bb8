/*
 * Manages the one heap block a PLC_ADDRESS_INFO owns, its encodedAddress, together with the
 * block's length. Copies duplicate the block, moves hand it over, and adopt takes one that a
 * plug-in filled in. The block is released with free, so whatever is put there must come from
 * malloc. The length must never exceed the block, since copying and encoded() read that many
 * bytes.
 */
#include "address_descriptor.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace kalvo {

// Zeroing leaves encodedAddress null, which free accepts.
AddressDescriptor::AddressDescriptor() { std::memset(&info_, 0, sizeof info_); }

AddressDescriptor::~AddressDescriptor() { std::free(info_.encodedAddress); }

AddressDescriptor::AddressDescriptor(const AddressDescriptor& other)
    : info_(other.info_), encodedLength_(other.encodedLength_) {
    // The member copy has just taken the other's pointer; without clearing it both objects would
    // free one block. hostText and projectPlc stay shared.
    info_.encodedAddress = nullptr;
    if (other.info_.encodedAddress && encodedLength_ > 0) {
        info_.encodedAddress = static_cast<std::uint8_t*>(std::malloc(encodedLength_));
        std::memcpy(info_.encodedAddress, other.info_.encodedAddress, encodedLength_);
    }
}

AddressDescriptor& AddressDescriptor::operator=(const AddressDescriptor& other) {
    if (this != &other) {
        // The copy is complete before the move frees the old block.
        AddressDescriptor copy(other);
        *this = std::move(copy);
    }
    return *this;
}

AddressDescriptor::AddressDescriptor(AddressDescriptor&& other) noexcept
    : info_(other.info_), encodedLength_(other.encodedLength_) {
    // Leaves the source without a block, so its destructor frees nothing.
    other.info_.encodedAddress = nullptr;
    other.encodedLength_ = 0;
}

AddressDescriptor& AddressDescriptor::operator=(AddressDescriptor&& other) noexcept {
    if (this != &other) {
        std::free(info_.encodedAddress);
        info_ = other.info_;
        encodedLength_ = other.encodedLength_;
        other.info_.encodedAddress = nullptr;
        other.encodedLength_ = 0;
    }
    return *this;
}

std::vector<std::uint8_t> AddressDescriptor::encoded() const {
    if (!info_.encodedAddress) return {};
    return {info_.encodedAddress, info_.encodedAddress + encodedLength_};
}

// The valid flag is not touched, so isValid() still depends on what info() holds.
void AddressDescriptor::setEncoded(const std::vector<std::uint8_t>& bytes) {
    std::free(info_.encodedAddress);
    info_.encodedAddress = nullptr;
    encodedLength_ = bytes.size();
    if (!bytes.empty()) {
        info_.encodedAddress = static_cast<std::uint8_t*>(std::malloc(bytes.size()));
        std::memcpy(info_.encodedAddress, bytes.data(), bytes.size());
    }
}

void AddressDescriptor::reset() {
    std::free(info_.encodedAddress);
    // These two pointers are the host's and outlive the clearing.
    void* hostText = info_.hostText;
    void* projectPlc = info_.projectPlc;
    std::memset(&info_, 0, sizeof info_);
    info_.hostText = hostText;
    info_.projectPlc = projectPlc;
    encodedLength_ = 0;
}

void AddressDescriptor::adopt(PLC_ADDRESS_INFO& filled, std::size_t encodedLength) {
    // `filled` may have started as a copy of info_ and still carry the same block, which must then
    // not be freed.
    if (filled.encodedAddress != info_.encodedAddress) std::free(info_.encodedAddress);
    void* hostText = info_.hostText;
    void* projectPlc = info_.projectPlc;
    info_ = filled;
    info_.hostText = hostText;
    info_.projectPlc = projectPlc;
    encodedLength_ = filled.encodedAddress ? encodedLength : 0;
    filled.encodedAddress = nullptr;
}

}  // namespace kalvo
