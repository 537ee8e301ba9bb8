// Pacing at the line rate, against a clock that only records.
#include <gtest/gtest.h>

#include "comm/protocol/plain_commands.h"
#include "comm/protocol/status_id_reply.h"
#include "panelsim/line_pacer.h"
#include "sim_link.h"

namespace kalvo {
namespace {

using namespace std::chrono_literals;

// Checks when bytes are let through at a given line speed without waiting in real time. This clock
// notes each requested wake-up and jumps straight to it, so the recorded times can be compared
// exactly. The pacer is tested alone first, then inside a simulated port that carries a request
// and its reply.
class RecordingClock : public TVyPaceClock {
  public:
    TimePoint now() const override { return now_; }
    // Notes the time even if it has passed already, but never turns the clock back.
    void sleepUntil(TimePoint when) override {
        wakeUps.push_back(when);
        if (when > now_) now_ = when;
    }
    void pass(std::chrono::nanoseconds time) { now_ += time; }

    std::vector<TimePoint> wakeUps;

  private:
    TimePoint now_{std::chrono::seconds(100)};
};

TEST(LinePacer, SpacesBytesTenBitTimesApart) {
    RecordingClock clock;
    TVyLinePacer pacer(9600, clock);
    const TVyPaceClock::TimePoint start = clock.now();
    // The same ready time is given for all three bytes, so each has to queue behind the one
    // before.
    for (int i = 0; i < 3; ++i) pacer.awaitByte(start);
    // Ten bits at 9600 per second take 1,041,666.6 ns, cut to whole nanoseconds.
    const auto byteTime = std::chrono::nanoseconds(1'041'666);
    ASSERT_EQ(clock.wakeUps.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(clock.wakeUps[i], start + (i + 1) * byteTime);
    EXPECT_EQ(pacer.lineFreeAt(), start + 3 * byteTime);

    // After a pause the next byte starts when it comes.
    clock.pass(50ms);
    const TVyPaceClock::TimePoint later = clock.now();
    pacer.awaitByte(later);
    EXPECT_EQ(clock.wakeUps.back(), later + byteTime);
}

// Bytes that were ready keep their places on the line however late the
// thread wakes up: the lateness is made up, not passed on.
TEST(LinePacer, ALateWakeUpIsMadeUpByTheBytesThatFollow) {
    for (const std::chrono::nanoseconds overslept : {1us, 300us, 5000us}) {
        RecordingClock clock;
        TVyLinePacer pacer(38400, clock);
        const TVyPaceClock::TimePoint ready = clock.now();
        pacer.awaitByte(ready);
        // Simulates the thread waking late from the sleep for the first byte.
        clock.pass(overslept);
        std::size_t sleeps = clock.wakeUps.size();
        int byte = 1;
        // Lets through the bytes whose time has passed. At 38400 a byte takes about 260 us, so 1
        // us of lateness leaves none overdue, 300 us leaves one and 5000 us leaves nineteen.
        while (clock.now() > ready + (byte + 1) * pacer.byteTime()) {
            pacer.awaitByte(ready);  // overdue: goes at once
            ++byte;
        }
        // Overdue bytes must not ask for a sleep.
        EXPECT_EQ(clock.wakeUps.size(), sleeps) << overslept.count();
        pacer.awaitByte(ready);
        ++byte;
        // The first byte that is on time again sits at its original place, counted from ready, so
        // no delay has built up.
        EXPECT_EQ(clock.wakeUps.back(), ready + byte * pacer.byteTime()) << overslept.count();
    }
}

TEST(LinePacer, SpeedZeroNeverWaits) {
    RecordingClock clock;
    TVyLinePacer pacer(0, clock);
    for (int i = 0; i < 10; ++i) pacer.awaitByte(clock.now());
    EXPECT_FALSE(pacer.paced());
    EXPECT_TRUE(clock.wakeUps.empty());
}

TEST(SimPortPacing, PacedAtTheLinksSpeedBothWays) {
    RecordingClock clock;
    auto simulator = std::make_shared<TVySimulator>();
    TVySimPort port(simulator, TVySimPort::Pace::LineRate, clock);
    ASSERT_TRUE(port.open("any"));
    ASSERT_TRUE(port.setLineSettings(19200));
    TVyStatusIdCmd statusId;
    ASSERT_TRUE(port.write(statusId.buildFrame()));
    std::vector<std::uint8_t> reply;
    std::uint8_t byte = 0;
    while (port.readByte(byte) == TVyBytePort::ReadResult::Byte) reply.push_back(byte);

    // Seven bytes in, eighteen out, each a full byte time after the one before.
    ASSERT_EQ(reply.size(), 18u);
    ASSERT_EQ(clock.wakeUps.size(), 7u + 18u);
    const auto byteTime = std::chrono::nanoseconds(10'000'000'000 / 19200);
    // The run includes the step from the request's last byte to the reply's first, which is one
    // byte time like the others.
    for (std::size_t i = 1; i < clock.wakeUps.size(); ++i) {
        EXPECT_EQ(clock.wakeUps[i] - clock.wakeUps[i - 1], byteTime) << i;
    }
}

TEST(SimPortPacing, AtOnceNeverWaits) {
    RecordingClock clock;
    TVySimPort port(std::make_shared<TVySimulator>(), TVySimPort::Pace::AtOnce, clock);
    ASSERT_TRUE(port.open("any"));
    // A low speed is set on purpose: the pace given to the constructor has to win over it.
    ASSERT_TRUE(port.setLineSettings(2400));
    TVyStatusIdCmd statusId;
    ASSERT_TRUE(port.write(statusId.buildFrame()));
    std::uint8_t byte = 0;
    int count = 0;
    while (port.readByte(byte) == TVyBytePort::ReadResult::Byte) ++count;
    EXPECT_EQ(count, 18);
    EXPECT_TRUE(clock.wakeUps.empty());
}

}  // namespace
}  // namespace kalvo
