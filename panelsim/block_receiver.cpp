/*
 * Checks each block payload, answers a repeat of the last accepted one from memory, and otherwise
 * moves the transfer on: Start opens it, Data and Last append, and Last passes the bytes to the
 * completion. Refusals made here return early and leave the sequence, the collected data and last_
 * as they were, so the sender can still go on with the right block.
 */
#include "block_receiver.h"

#include <utility>

#include "comm/protocol/block_transfer.h"
#include "comm/protocol/panel_codes.h"
#include "sim_status.h"

namespace kalvo {

TVySimBlockReceiver::TVySimBlockReceiver(std::size_t capacity) : capacity_(capacity) {}

std::uint8_t TVySimBlockReceiver::take(std::span<const std::uint8_t> payload,
                                       const Completion& complete) {
    const std::optional<TVyBlockPayload> block = decodeBlockPayload(payload);
    if (!block || block->data.size() + 3 != payload.size()) return sim_status::kBadLength;
    if (block->data.size() > kBlockSize) return sim_status::kBadField;
    Accepted accepted{block->sequence, block->phase,
                      std::vector<std::uint8_t>(block->data.begin(), block->data.end())};
    // Compares sequence, phase and data, so a repeated Last gets the completion's status again
    // without running it twice.
    if (last_ && *last_ == accepted) return lastStatus_;

    std::uint8_t status = sim_status::kOk;
    switch (block->phase) {
        case block_phase::Start:
            // reset() also clears startedNew_ and the sequence, so it has to come before they are
            // set.
            reset();
            receiving_ = true;
            startedNew_ = true;
            nextSequence_ = static_cast<std::uint8_t>(block->sequence + 1);
            break;
        case block_phase::Data:
        case block_phase::Last:
            if (!receiving_) return sim_status::kLoadNotStarted;
            if (block->sequence != nextSequence_) return sim_status::kBadLoadFormat;
            if (data_.size() + accepted.data.size() > capacity_) return sim_status::kNoSpace;
            data_.insert(data_.end(), accepted.data.begin(), accepted.data.end());
            // Wraps from 255 to 0 with its 8-bit type, so long transfers keep counting.
            ++nextSequence_;
            if (block->phase == block_phase::Last) {
                receiving_ = false;
                // Empties data_ whatever the completion answers.
                status = complete(std::exchange(data_, {}));
            }
            break;
        default:
            return sim_status::kBadField;
    }
    last_ = std::move(accepted);
    lastStatus_ = status;
    return status;
}

bool TVySimBlockReceiver::startedNew() {
    return std::exchange(startedNew_, false);
}

void TVySimBlockReceiver::reset() {
    receiving_ = false;
    startedNew_ = false;
    nextSequence_ = 0;
    data_.clear();
    last_.reset();
    lastStatus_ = sim_status::kOk;
}

}  // namespace kalvo
