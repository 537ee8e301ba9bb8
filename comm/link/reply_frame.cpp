#include "comm/link/reply_frame.h"

#include "comm/link/frame_format.h"

namespace kalvo {

// The constructor must not dispatch to a derived decodeFrame: the derived
// part does not exist yet.
TVyXResp::TVyXResp(std::span<const std::uint8_t> frame) {
    copyEnvelope(frame);
}

TVyXResp::~TVyXResp() = default;

void TVyXResp::decodeFrame(std::span<const std::uint8_t> frame) {
    copyEnvelope(frame);
}

void TVyXResp::copyEnvelope(std::span<const std::uint8_t> frame) {
    std::uint8_t* const fields[] = {&start_, &length_, &header1_, &header2_, &code_};
    for (std::size_t i = 0; i <= frame::kOffsetCode && i < frame.size(); ++i) *fields[i] = frame[i];
}

}  // namespace kalvo
