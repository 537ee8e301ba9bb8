#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kalvo {

// Assembles one block transfer (map data, driver image, firmware) on the
// panel side: a start frame, data blocks in sequence, a last block. A block
// sent again after its acknowledgement went astray is acknowledged again and
// not stored twice.
class TVySimBlockReceiver {
  public:
    explicit TVySimBlockReceiver(std::size_t capacity);

    // The panel status for one block payload (0 when taken).
    std::uint8_t take(std::span<const std::uint8_t> payload);

    // True once when a start frame began a new transfer.
    bool startedNew();
    // The assembled bytes once, after the last block was taken.
    std::optional<std::vector<std::uint8_t>> takeCompleted();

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
    std::optional<std::vector<std::uint8_t>> completed_;
};

}  // namespace kalvo
