#include "block_receiver.h"

#include <utility>

#include "comm/block_transfer.h"
#include "comm/panel_codes.h"
#include "sim_status.h"

namespace kalvo {

TVySimBlockReceiver::TVySimBlockReceiver(std::size_t capacity) : capacity_(capacity) {}

std::uint8_t TVySimBlockReceiver::take(std::span<const std::uint8_t> payload) {
    const std::optional<TVyBlockPayload> block = decodeBlockPayload(payload);
    if (!block || block->data.size() + 3 != payload.size()) return sim_status::kBadLength;
    if (block->data.size() > kBlockSize) return sim_status::kBadField;
    Accepted accepted{block->sequence, block->phase,
                      std::vector<std::uint8_t>(block->data.begin(), block->data.end())};
    if (last_ && *last_ == accepted) return sim_status::kOk;

    switch (block->phase) {
        case block_phase::Start:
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
            ++nextSequence_;
            if (block->phase == block_phase::Last) {
                completed_ = std::move(data_);
                data_.clear();
                receiving_ = false;
            }
            break;
        default:
            return sim_status::kBadField;
    }
    last_ = std::move(accepted);
    return sim_status::kOk;
}

bool TVySimBlockReceiver::startedNew() {
    return std::exchange(startedNew_, false);
}

std::optional<std::vector<std::uint8_t>> TVySimBlockReceiver::takeCompleted() {
    return std::exchange(completed_, std::nullopt);
}

void TVySimBlockReceiver::reset() {
    receiving_ = false;
    startedNew_ = false;
    nextSequence_ = 0;
    data_.clear();
    last_.reset();
    completed_.reset();
}

}  // namespace kalvo
