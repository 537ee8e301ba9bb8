#pragma once

#include <cstdio>

namespace kalvo::cli {

// Whether `stream` is an interactive terminal (the progress bar is drawn
// only there).
bool isTerminal(std::FILE* stream);

}  // namespace kalvo::cli
