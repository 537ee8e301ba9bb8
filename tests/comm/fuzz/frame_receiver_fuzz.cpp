// Feeds arbitrary bytes through the reply receiver, frame after frame, the way
// a link reads a line that carries anything. The first input byte chooses how
// the line ends: odd for a failing read, even for silence.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "comm/link/frame_receiver.h"
#include "comm/link/reply_factory.h"
#include "comm/link/scripted_port.h"
#include "comm/link/trace_log.h"

namespace {

using namespace kalvo;

// Hides two offsets of one reply code, so the trace's masking runs too.
class MaskingReplies : public TVyReplyFactory {
  public:
    std::unique_ptr<TVyXResp> replyFor(std::span<const std::uint8_t>, TVyXComm&) const override {
        return nullptr;
    }
    std::unique_ptr<TVyXResp> replyForLinkError(std::int32_t, TVyXComm&) const override {
        return nullptr;
    }
    TVyTraceMask traceMask(std::uint8_t code) const override {
        return code == 0xB8 ? TVyTraceMask{16, 17} : TVyTraceMask{};
    }
};

void require(bool condition) {
    if (!condition) std::abort();
}

#ifdef _WIN32
constexpr const char* kNullDevice = "NUL";
#else
constexpr const char* kNullDevice = "/dev/null";
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const bool traceOpen = (TVyTrace::open(kNullDevice), true);
    (void)traceOpen;
    static const MaskingReplies replies;

    auto script = std::make_shared<TVyPortScript>();
    script->feed({data + 1, size - 1},
                 (data[0] & 1) ? TVyPortScript::End::Failed : TVyPortScript::End::TimedOut);
    TVyScriptedPort port(script);
    TVyReceiveBuffer buffer;

    for (;;) {
        const std::size_t before = script->unreadBytes();
        const TVyReceiveOutcome outcome = receiveFrame(port, buffer, &replies);
        if (outcome.linkError == kLinkNoError) {
            const auto frame = outcome.frame;
            require(frame.data() == buffer.data());
            require(frame.size() >= 7 && frame.size() <= frame::kMaxReplyLength + 1u);
            require(frame[0] == frame::kStartByte && frame.size() == frame[1] + 1u);
            require(frame::checksumOk(frame));
        } else {
            require(outcome.frame.empty());
            require(outcome.linkError == kLinkChecksum || outcome.linkError == kLinkTimeout ||
                    outcome.linkError == kLinkBadLength);
        }
        // Only running out of bytes ends a read with a time-out here.
        if (outcome.linkError == kLinkTimeout) {
            require(script->unreadBytes() == 0);
            break;
        }
        require(script->unreadBytes() < before);
    }
    return 0;
}
