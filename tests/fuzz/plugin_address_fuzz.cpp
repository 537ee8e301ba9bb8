// Feeds a driver plug-in's silent validation and rebuild with arbitrary bytes:
// the input as an address text, and the input spread over a descriptor.
// KALVO_FUZZ_PLUGIN names the staged plug-in (Orvane, Pellix, ...).
#include <QLibrary>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "plcapi/plcapi.h"

#ifndef KALVO_FUZZ_PLUGIN
#error "KALVO_FUZZ_PLUGIN must name the plug-in"
#endif

namespace {

// Guard bytes placed after a buffer; a changed one reveals a write past the end, up to 64 bytes
// out.
constexpr std::size_t kCanary = 64;
// Not zero, so that a stray terminator written past the end shows up as well.
constexpr char kCanaryByte = '\x5A';

struct Plugin {
    ValidatePlcFn validate = nullptr;
    ReBuildAddressFn rebuild = nullptr;
    std::size_t encodedLength = 0;
};

// Aborts so that the fuzzer, or a replay, treats the broken rule as a crash of this input.
[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", KALVO_FUZZ_PLUGIN, what);
    std::abort();
}

const Plugin& plugin() {
    // Loaded on the first call and kept, so later inputs reuse the same library and entry points.
    static const Plugin loaded = [] {
#if defined(_WIN32)
        const char* suffix = ".dll";
#else
        const char* suffix = ".so";
#endif
        static QLibrary library(QString::fromUtf8(KALVO_TEST_STAGE_DIR "/dll/" KALVO_FUZZ_PLUGIN) +
                                suffix);
        if (!library.load()) fail(library.errorString().toUtf8().constData());
        Plugin p;
        p.validate = reinterpret_cast<ValidatePlcFn>(library.resolve(PLC_SYM_VALIDATE_SILENT));
        p.rebuild = reinterpret_cast<ReBuildAddressFn>(library.resolve(PLC_SYM_REBUILD_SILENT));
        auto details = reinterpret_cast<PlcDetailsFn>(library.resolve(PLC_SYM_DETAILS));
        if (!p.validate || !p.rebuild || !details) fail("missing export");
        // Zeroed first, so a plug-in that leaves the length unset is refused by the range check.
        PLC_DETAILS d{};
        details(&d);
        // Checked while still signed; a negative length would turn into a huge size in the cast
        // below.
        if (d.encodedAddressLength < 1 || d.encodedAddressLength > 64) fail("encoded length");
        p.encodedLength = static_cast<std::size_t>(d.encodedAddressLength);
        return p;
    }();
    return loaded;
}

void checkCanary(const std::vector<char>& buffer, std::size_t from, const char* what) {
    for (std::size_t i = from; i < buffer.size(); ++i) {
        if (buffer[i] != kCanaryByte) fail(what);
    }
}

// Rebuilds into a host-sized buffer and checks nothing was written past it.
void rebuildChecked(PLC_ADDRESS_INFO& info) {
    std::vector<char> out(PLC_REBUILD_BUFFER_SIZE + kCanary, kCanaryByte);
    std::vector<char> spare(PLC_REBUILD_BUFFER_SIZE + kCanary, kCanaryByte);
    // Clears only the part the plug-in may use and leaves the guard bytes standing. The terminator
    // check below can therefore fail only if the plug-in overwrote each of the zeros.
    std::memset(spare.data(), 0, PLC_REBUILD_BUFFER_SIZE);
    std::memset(out.data(), 0, PLC_REBUILD_BUFFER_SIZE);
    plugin().rebuild(&info, out.data(), spare.data());
    checkCanary(out, PLC_REBUILD_BUFFER_SIZE, "rebuild wrote past its output buffer");
    checkCanary(spare, PLC_REBUILD_BUFFER_SIZE, "rebuild wrote past its second buffer");
    if (std::memchr(out.data(), '\0', PLC_REBUILD_BUFFER_SIZE) == nullptr) {
        fail("rebuild left the output unterminated");
    }
}

// Layout of the buffer: the input, one terminator, then the guard bytes. A zero byte inside the
// input ends the text early for code that reads it as a C string.
void fuzzText(const std::uint8_t* data, std::size_t size) {
    std::vector<char> text(data, data + size);
    text.push_back('\0');
    text.insert(text.end(), kCanary, kCanaryByte);
    PLC_ADDRESS_INFO info{};
    if (plugin().validate(&info, text.data(), 0, 5, 0, 0)) {
        if (!info.encodedAddress) fail("validation succeeded without an encoded address");
        rebuildChecked(info);
        // A successful validation passes the block to the caller, who frees it with free() once
        // the rebuild has used it. A refusal must leave the pointer null, or the block would leak.
        std::free(info.encodedAddress);
    } else if (info.encodedAddress) {
        fail("refused validation handed out a block");
    }
    // Starts after the terminator, so changes within the text itself are accepted.
    checkCanary(text, size + 1, "validation wrote past the text");
}

// Repeats short input from its start: with 3 bytes, index 4 reads byte 1. Empty input gives 0 and
// avoids a division by zero.
std::uint8_t byteAt(const std::uint8_t* data, std::size_t size, std::size_t index) {
    return size == 0 ? 0 : data[index % size];
}

void fuzzDescriptor(const std::uint8_t* data, std::size_t size) {
    const std::size_t length = plugin().encodedLength;
    // Exactly the plug-in's length, so a sanitizer sees any read past it.
    auto* block = static_cast<std::uint8_t*>(std::malloc(length));
    for (std::size_t i = 0; i < length; ++i) block[i] = byteAt(data, size, i);
    PLC_ADDRESS_INFO info{};
    // Bit 0 selects a null address and the other seven bits become the valid field: 5 gives a null
    // address and valid 2.
    const std::uint8_t flags = byteAt(data, size, length);
    info.encodedAddress = (flags & 1) ? nullptr : block;
    info.readOnly = byteAt(data, size, length + 1);
    info.bitAddress = byteAt(data, size, length + 2);
    info.valid = flags >> 1;
    info.addressType = static_cast<std::int8_t>(byteAt(data, size, length + 3));
    // The first byte is the high one: 0x12 and 0x34 give 0x1234.
    info.fileNumber = static_cast<std::uint16_t>(byteAt(data, size, length + 4) << 8 |
                                                 byteAt(data, size, length + 5));
    info.elementNumber = static_cast<std::uint16_t>(byteAt(data, size, length + 6) << 8 |
                                                    byteAt(data, size, length + 7));
    info.bitNumber = byteAt(data, size, length + 8);
    rebuildChecked(info);
    // Freed through block, since info.encodedAddress may have been set to null.
    std::free(block);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzText(data, size);
    fuzzDescriptor(data, size);
    return 0;
}
