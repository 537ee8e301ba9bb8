/*
 * Runs the real link over a pseudo-terminal, with a thread at the master end playing the panel,
 * and checks how port names are resolved and listed. The panel thread has to run beside transact,
 * which waits for the reply that this thread writes once it has read the request. What the threads
 * store is looked at only after they are joined. Where no pseudo-terminal can be opened, the link
 * tests are skipped.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>
#include <mutex>
#include <thread>

#include "comm/link/port_names.h"
#include "comm/link/port_registry.h"
#include "comm/link/pty_pair.h"
#include "comm/link/serial_link.h"
#include "payload_cmd.h"
#include "test_replies.h"

namespace kalvo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads one frame's worth of bytes from the master end; gives up after a
// generous wait so that a broken link fails the test instead of hanging it.
Bytes readRequest(TVyPtyPair& pty, std::size_t size) {
    Bytes request;
    std::uint8_t chunk[64];
    // A read that brings nothing still uses up one of the 100 tries, and a negative count ends the
    // loop at once. The result can therefore be shorter than size, or longer, since a whole chunk
    // is appended.
    for (int waits = 0; request.size() < size && waits < 100; ++waits) {
        const auto count = pty.read(chunk, 100);
        if (count < 0) break;
        request.insert(request.end(), chunk, chunk + count);
    }
    return request;
}

TEST(PtyLink, ExchangesAFrameOverAPseudoTerminal) {
    std::string why;
    auto pty = TVyPtyPair::open(&why);
    if (!pty) GTEST_SKIP() << "no pseudo-terminal: " << why;

    const Bytes reply = test::makeFrame(0x12, {0x33, 0, 8, 3, 0x41, 3, 0x20, 1, 2, 0x41, 0});
    Bytes request;
    std::thread panel([&] {
        // 7 bytes are a complete command without payload.
        request = readRequest(*pty, 7);
        // Noise first, as a panel leaving another mode might send.
        pty->writeAll(test::join({{0x00, 0x13}, reply}));
    });

    test::TestReplies replies;
    TVyXComm link(pty->slavePath(), 38400, replies);
    ASSERT_TRUE(link.usable()) << link.errorText();
    test::PayloadCmd statusId(0x12);
    auto answer = link.transact(statusId);
    panel.join();

    EXPECT_EQ(request, (Bytes{0xAA, 0x06, 0x10, 0x01, 0x12, 0xB8, 0x65}));
    auto* frame = dynamic_cast<test::FrameReply*>(answer.get());
    // A missing answer also ends up here, since a dynamic_cast of null gives null.
    ASSERT_NE(frame, nullptr);
    // The two noise bytes must be gone: the link has to skip them to find the start byte 0xAA.
    EXPECT_EQ(frame->bytes, reply);
    EXPECT_EQ(link.lastLinkError(), kLinkNoError);
}

// Transfers run on a worker thread; Qt must not complain there, since
// kalvoctl keeps stderr for the program's own messages.
std::mutex warningsLock;
// Filled by the message handler under the lock; the test touches it only before its handler is
// installed and after its threads are joined.
std::vector<std::string> warnings;

// Qt calls the handler on whichever thread logs, hence the lock. Debug and info messages are
// dropped, warnings and worse are kept.
void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    std::lock_guard guard(warningsLock);
    warnings.push_back(text.toStdString());
}

TEST(PtyLink, LinkOnAPlainWorkerThreadRaisesNoQtWarnings) {
    std::string why;
    auto pty = TVyPtyPair::open(&why);
    if (!pty) GTEST_SKIP() << "no pseudo-terminal: " << why;

    const Bytes reply = test::makeFrame(0x00, {0x12, 0x00});
    std::thread panel([&] {
        readRequest(*pty, 7);
        pty->writeAll(reply);
    });
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    Bytes answered;
    // The link is created, used and destroyed inside this thread, so a complaint from any of these
    // steps is caught.
    std::thread worker([&] {
        test::TestReplies replies;
        TVyXComm link(pty->slavePath(), 9600, replies);
        test::PayloadCmd statusId(0x12);
        if (auto answer = link.transact(statusId)) {
            if (auto* frame = dynamic_cast<test::FrameReply*>(answer.get()))
                answered = frame->bytes;
        }
    });
    worker.join();
    panel.join();
    // Restored only after both joins, so that messages from closing the link are still recorded.
    qInstallMessageHandler(previous);

    EXPECT_EQ(answered, reply);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST(PtyLink, DeviceThatDoesNotExistCannotBeOpened) {
    test::TestReplies replies;
    TVyXComm link("/dev/kalvo-no-such-port", 9600, replies);
    EXPECT_FALSE(link.usable());
    EXPECT_EQ(link.errorText(), "Error C003: Error opening port");
}

TEST(PortNames, FirstFourComPortsNameThePlatformsSerialDevices) {
#ifdef _WIN32
    const char* devices[] = {"COM1", "COM2", "COM3", "COM4"};
#else
    const char* devices[] = {"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3"};
#endif
    const char* names[] = {"COM1", "COM2", "COM3", "COM4"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(systemPortName(names[i]), devices[i]);
    // Other names come back unchanged, and the match is exact: "com1" in lower case is not COM1.
    for (const char* asGiven : {"COM5", "com1", "/dev/ttyUSB0", "/dev/pts/7", "SIM", ""}) {
        EXPECT_EQ(systemPortName(asGiven), asGiven);
    }
}

TEST(PortNames, ChoicesListComPortsFirstAndPeersLast) {
    TVyPortRegistry::add("SIM", [] { return std::unique_ptr<TVyBytePort>(); });
    const std::vector<std::string> choices = portChoices();
    // Removed before the first assertion, because a failing ASSERT leaves the test and the
    // registry is shared with later ones.
    TVyPortRegistry::remove("SIM");
    // Serial devices of the machine may stand between the four COM names and the registered peer,
    // so only both ends of the list are checked. This size makes begin() + 4 valid.
    ASSERT_GE(choices.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(choices.begin(), choices.begin() + 4),
              (std::vector<std::string>{"COM1", "COM2", "COM3", "COM4"}));
    EXPECT_EQ(choices.back(), "SIM");
}

}  // namespace
}  // namespace kalvo
