/*
 * Asks the operating system for the processor time of the calling thread, kernel and user parts
 * together; a failed query gives zero.
 */
#include "thread_cpu_time.h"

// The platform's own calls of the transfer benchmark.
#ifdef _WIN32
#include <windows.h>
#else
#include <time.h>
#endif

namespace kalvo::bench {

std::chrono::nanoseconds threadCpuTime() {
#ifdef _WIN32
    FILETIME created, exited, kernel, user;
    if (!GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user)) return {};
    const auto ticks = [](const FILETIME& t) {
        return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    // FILETIME counts steps of 100 ns, so 3 kernel ticks and 2 user ticks make 500 ns.
    return std::chrono::nanoseconds((ticks(kernel) + ticks(user)) * 100);
#else
    timespec now{};
    if (::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) return {};
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
#endif
}

}  // namespace kalvo::bench
