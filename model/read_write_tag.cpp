/*
 * Adds password, decimal point, limit and access options to a TVyTag and saves them ahead of the
 * base tag's own data. Some values are written only when the flag before them calls for them, so
 * read and write must branch alike or everything after that point shifts. A value left out of the
 * file keeps what the object held before the read.
 */
#include "read_write_tag.h"

#include "common/user_interaction.h"
#include "model/line_reader.h"
#include "model/line_writer.h"
#include "model/model_texts.h"

namespace kalvo {

TVyReadWriteTag::TVyReadWriteTag(TVyProject* project, std::int32_t defaultUpperLimit)
    : TVyTag(project), decimalPointAddress_(project), defaultUpperLimit_(defaultUpperLimit) {
    options_.upperLimit = defaultUpperLimit;
}

void TVyReadWriteTag::reset() {
    options_ = Options{};
    // A fresh Options has an upper limit of 0, so the one given at construction is put back.
    options_.upperLimit = defaultUpperLimit_;
    decimalPointAddress_.reset();
    TVyTag::reset();
}

void TVyReadWriteTag::write(LineWriter& out) const {
    out.flag(options_.passwordProtected);
    if (options_.passwordProtected) out.flag(options_.localPassword);
    out.flag(options_.plcControlledDecimalPoint);
    if (options_.plcControlledDecimalPoint) {
        decimalPointAddress_.write(out);
    } else {
        out.number(options_.fixedDecimalPoint);
    }
    out.flag(options_.rangeGiven);
    // With limits 100 and 10 but rangeGiven off, neither number is saved; a newly built tag
    // reading this keeps its default upper limit and a lower limit of 0.
    if (options_.rangeGiven) {
        out.number(options_.upperLimit);
        out.number(options_.lowerLimit);
    }
    out.number(options_.accessType);
    TVyTag::write(out);
}

bool TVyReadWriteTag::read(LineReader& in, UserInteraction& ui) {
    options_.passwordProtected = in.nextNumber() != 0;
    if (options_.passwordProtected) options_.localPassword = in.nextNumber() != 0;
    options_.plcControlledDecimalPoint = in.nextNumber() != 0;
    if (options_.plcControlledDecimalPoint) {
        if (!decimalPointAddress_.read(in, ui)) return false;
    } else {
        // Narrowed to 16 bits: 65535, the mark for no fixed decimal point, passes unchanged, and
        // -1 would turn into the same mark.
        options_.fixedDecimalPoint = static_cast<std::uint16_t>(in.nextNumber());
    }
    options_.rangeGiven = in.nextNumber() != 0;
    if (options_.rangeGiven) {
        options_.upperLimit = in.nextNumber();
        options_.lowerLimit = in.nextNumber();
    }
    const std::int32_t access = in.nextNumber();
    // Tested before it is stored, so an unknown value does not reach accessType; the options read
    // above have already been replaced by then.
    if (!access_type::isKnown(access)) {
        ui.showError(model_texts::kUnknownAccessType);
        return false;
    }
    options_.accessType = access;
    return TVyTag::read(in, ui);
}

std::string TVyReadWriteTag::accessText() const {
    if (options_.accessType == access_type::ReadWrite) return model_texts::kAccessReadWrite;
    if (options_.accessType == access_type::ReadOnly) return model_texts::kAccessRead;
    return model_texts::kAccessWrite;
}

bool TVyReadWriteTag::equals(const TVyReadWriteTag& other) const {
    // Options compare as a whole, so limits count even while rangeGiven is off.
    return TVyTag::equals(other) && options_ == other.options_ &&
           decimalPointAddress_.equals(other.decimalPointAddress_);
}

}  // namespace kalvo
