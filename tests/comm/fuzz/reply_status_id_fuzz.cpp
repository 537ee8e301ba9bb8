// The reply factory and its decoder for reply code reply_code::StatusId.
#include "comm/protocol/panel_codes.h"
#include "reply_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return kalvo::fuzz::replyTarget(kalvo::reply_code::StatusId, data, size);
}
