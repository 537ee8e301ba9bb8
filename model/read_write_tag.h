#pragma once

#include <cstdint>

#include "model/vy_tag.h"

namespace kalvo {

// Data item 1 of a message: the one address that may be written back, with
// entry limits, decimal point and password options.
class TVyReadWriteTag : public TVyTag {
  public:
    static constexpr std::uint16_t kNoFixedDecimalPoint = 65535;

    struct Options {
        bool passwordProtected = false;
        bool localPassword = true;  // false: the panel's PLC password register
        bool plcControlledDecimalPoint = false;
        std::uint16_t fixedDecimalPoint = kNoFixedDecimalPoint;
        bool rangeGiven = false;  // the limits are saved only when set
        std::int32_t upperLimit = 0;
        std::int32_t lowerLimit = 0;
        std::int32_t accessType = access_type::ReadWrite;

        bool operator==(const Options&) const = default;
    };

    TVyReadWriteTag(TVyProject* project, std::int32_t defaultUpperLimit);

    void reset() override;
    void write(LineWriter& out) const override;
    // Shows T007 and fails for an access type outside 0..2.
    bool read(LineReader& in, UserInteraction& ui) override;
    std::string accessText() const override;

    Options& options() { return options_; }
    const Options& options() const { return options_; }
    TVyTag& decimalPointAddress() { return decimalPointAddress_; }
    const TVyTag& decimalPointAddress() const { return decimalPointAddress_; }
    std::int32_t defaultUpperLimit() const { return defaultUpperLimit_; }

    using TVyTag::equals;
    bool equals(const TVyReadWriteTag& other) const;

  private:
    Options options_;
    TVyTag decimalPointAddress_;
    std::int32_t defaultUpperLimit_;
};

}  // namespace kalvo
