#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kalvo::app {

// The command line of the desktop program: one optional panel-link speed.
// Everything that is not one of the speed options is ignored, a file name
// included (start-up always asks for a new project's file).
class CCommandLineInfoEx {
  public:
    static constexpr std::int32_t kDefaultSpeed = 9600;

    // One parameter as typed; a leading "/" or "-" is dropped first. The
    // last parameter that names a speed wins.
    void parseParam(std::string_view parameter);
    // The parameters after the program's own name.
    void parse(const std::vector<std::string>& parameters);

    std::int32_t speed() const { return speed_; }

  private:
    std::int32_t speed_ = kDefaultSpeed;
};

}  // namespace kalvo::app
