#pragma once

#include <string>
#include <vector>

namespace kalvo::test {

// The staged install folder the tests run kalvoctl from.
inline const std::string kStage = KALVO_TEST_STAGE_DIR;

struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs the staged kalvoctl with `args` and nothing on its stdin.
Outcome kalvoctl(const std::vector<std::string>& args);
// The same with `input` on its stdin.
Outcome kalvoctl(const std::vector<std::string>& args, const std::string& input);

// `args` after "--install-dir <the staged folder>".
std::vector<std::string> staged(std::vector<std::string> args);

}  // namespace kalvo::test
