// The one platform-specific piece of the benchmarks.
#include "peak_memory.h"

#if defined(_WIN32)
#include <psapi.h>
#include <windows.h>
#else
#include <sys/resource.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kalvo::bench {

// Asks the system for its high-water mark, which does not fall when memory is freed, so a reading
// also covers everything the process did earlier.
std::uint64_t peakResidentBytes() {
#if defined(_WIN32)
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return counters.PeakWorkingSetSize;
#else
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
#if defined(__APPLE__)
    return static_cast<std::uint64_t>(usage.ru_maxrss);  // bytes
#else
    return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;  // kilobytes
#endif
#endif
}

std::uint64_t heapBytesInUse() {
#if defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps directly are counted in hblkhd, not uordblks; without the sum,
    // a big vector could seem to cost nothing.
    return static_cast<std::uint64_t>(heap.uordblks + heap.hblkhd);
#else
    return 0;
#endif
}

}  // namespace kalvo::bench
