#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace kalvo {

// Assembles one block transfer (map data, driver image, firmware) on the
// panel side: a start frame, data blocks in sequence, a last block. A block
// sent again after its acknowledgement went astray gets the same answer again
// and is not stored twice.
class TVySimBlockReceiver {
  public:
    explicit TVySimBlockReceiver(std::size_t capacity);

    // Stores the assembled bytes, or refuses them with a status.
    using Completion = std::function<std::uint8_t(std::vector<std::uint8_t>&& data)>;

    // The panel status for one block payload (0 when taken); the last block
    // hands the assembled bytes to `complete`, whose status it answers.
    std::uint8_t take(std::span<const std::uint8_t> payload, const Completion& complete);

    // True once when a start frame began a new transfer.
    bool startedNew();

    void reset();

  private:
    struct Accepted {
        std::uint8_t sequence;
        std::uint8_t phase;
        std::vector<std::uint8_t> data;
        bool operator==(const Accepted&) const = default;
    };

    std::size_t capacity_;
    bool receiving_ = false;
    bool startedNew_ = false;
    std::uint8_t nextSequence_ = 0;
    std::vector<std::uint8_t> data_;
    std::optional<Accepted> last_;
    std::uint8_t lastStatus_ = 0;
};

}  // namespace kalvo
