#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

#include "runtime/run_program.h"

namespace kalvo {

// The panel's local messages and folders as the tree the operator walks:
// entries are indexes into the program's messages.
class LocalMenu {
  public:
    explicit LocalMenu(const std::vector<RunMessage>& messages);

    // The entries directly under `folder` (under the root when none), in
    // order.
    const std::vector<std::size_t>& entries(std::optional<std::size_t> folder) const;
    // The folder holding `entry`; none for an entry under the root.
    std::optional<std::size_t> parent(std::size_t entry) const;
    // The first entry under the root; none without local items.
    std::optional<std::size_t> first() const;

  private:
    std::vector<std::size_t> root_;
    std::map<std::size_t, std::vector<std::size_t>> children_;
    std::map<std::size_t, std::size_t> parents_;
};

}  // namespace kalvo
