#pragma once

#include <chrono>

namespace kalvo::bench {

// Processor time the calling thread has used so far.
std::chrono::nanoseconds threadCpuTime();

}  // namespace kalvo::bench
