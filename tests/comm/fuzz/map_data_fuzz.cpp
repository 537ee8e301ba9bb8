// Map data read back from a panel: the header, then entries cut by the
// encoded length the first input byte names. Bytes that are not whole
// entries must be refused, never read past.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "comm/protocol/map_data.h"
#include "common/vy_exception.h"
#include "model/project.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kalvo;
    if (size == 0) return 0;
    const std::size_t encodedLength = data[0] % 16;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    (void)decodeMapHeader(rest);
    try {
        const auto entries = decodeMapEntries(rest, encodedLength);
        if (entries.size() * map_layout::entrySize(encodedLength) != rest.size()) std::abort();
        TVyProject project;
        AddressList list;
        for (const auto& entry : entries) {
            if (entry.encoded.size() != encodedLength) std::abort();
            TVyTag tag(&project);
            applyMapEntry(entry, tag);
            list.push_back(tag);
        }
        const auto again = encodeMapData(list, encodedLength);
        if (again.size() != map_layout::kHeaderSize + rest.size()) std::abort();
    } catch (const TVyException&) {
        if (rest.size() % map_layout::entrySize(encodedLength) == 0) std::abort();
    }
    return 0;
}
