#pragma once

#include <stdexcept>
#include <string>

namespace kalvo::cli {

// Thrown by a command that was called wrongly; kalvoctl prints the reason and
// the command's usage line and exits with kExitUsage.
class UsageError : public std::runtime_error {
  public:
    explicit UsageError(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace kalvo::cli
