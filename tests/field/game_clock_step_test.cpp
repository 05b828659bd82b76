// The game clock's minute steps between the server's clock messages.
#include "field/game_clock_step.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

#include "field/game_clock.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"

namespace vaelmoor {
namespace {

// The clock as message 352 stores it, with its tick base.
class GameClockTest : public ::testing::Test {
 protected:
  static GameClock Clock(int32_t month, int32_t day, int32_t hour, int32_t minute, uint32_t base) {
    std::array<uint8_t, 36> m{};
    WriteFieldMsgHeader(m.data(), 352, 36, 0);
    PutLe32(m.data() + 12, 2026);
    PutLe32(m.data() + 16, static_cast<uint32_t>(month));
    PutLe32(m.data() + 20, 0);
    PutLe32(m.data() + 24, static_cast<uint32_t>(day));
    PutLe32(m.data() + 28, static_cast<uint32_t>(hour));
    PutLe32(m.data() + 32, static_cast<uint32_t>(minute));
    GameClock clock;
    clock.Store(m.data(), base);
    return clock;
  }
};

TEST_F(GameClockTest, WholeMinutesMoveTheClockAndThePartialMinuteCarriesOver) {
  GameClock c = Clock(5, 10, 8, 30, 1000);
  AdvanceGameClock(c, 1000 + 59000);
  EXPECT_EQ(c.Word(32), 30) << "59 seconds do not move it";
  EXPECT_EQ(c.TickBase(), 1000u);
  AdvanceGameClock(c, 1000 + 61000);
  EXPECT_EQ(c.Word(32), 31);
  EXPECT_EQ(c.TickBase(), 61000u) << "one second kept for the next step";
  AdvanceGameClock(c, 500);  // before the tick base: nothing
  EXPECT_EQ(c.Word(32), 31);
}

TEST_F(GameClockTest, TheCarriesRunThroughHourDayAndMonth) {
  struct Case {
    int32_t month, day, hour, minute;
    uint32_t minutes;
    std::array<int32_t, 5> expected;  // year, month, day, hour, minute
  };
  for (const Case& c :
       {Case{5, 10, 8, 59, 1, {2026, 5, 10, 9, 0}}, Case{5, 10, 23, 59, 1, {2026, 5, 11, 0, 0}},
        Case{4, 30, 23, 59, 1, {2026, 5, 1, 0, 0}}, Case{5, 30, 23, 59, 1, {2026, 5, 31, 0, 0}},
        Case{12, 31, 23, 59, 1, {2027, 1, 1, 0, 0}}, Case{2, 28, 23, 58, 3, {2026, 3, 1, 0, 1}}}) {
    GameClock clock = Clock(c.month, c.day, c.hour, c.minute, 0);
    AdvanceGameClock(clock, c.minutes * 60000u);
    EXPECT_EQ((std::array<int32_t, 5>{clock.Word(12), clock.Word(16), clock.Word(24),
                                      clock.Word(28), clock.Word(32)}),
              c.expected)
        << c.month << "/" << c.day << " " << c.hour << ":" << c.minute;
  }
}

TEST_F(GameClockTest, NothingMovesBeforeTheFirstClockMessage) {
  GameClock clock;
  EXPECT_EQ(clock.Word(24), -1);
  AdvanceGameClock(clock, 10 * 60000u);
  EXPECT_EQ(clock.Word(32), -1);
  EXPECT_EQ(clock.Word(28), -1);
  EXPECT_EQ(clock.Word(40), -1) << "past the message";
}

TEST_F(GameClockTest, AReaderOnAnotherThreadSeesOnlyWholeMinutes) {
  GameClock clock = Clock(5, 10, 0, 0, 0);
  std::thread advance([&clock] {
    for (uint32_t t = 1; t <= 2000; ++t) AdvanceGameClock(clock, t * 60000u);
  });
  bool torn = false;
  for (int i = 0; i < 20000; ++i) {
    const int32_t minute = clock.Word(32);
    if (minute < 0 || minute >= 60) torn = true;
  }
  advance.join();
  EXPECT_FALSE(torn);
  EXPECT_EQ(clock.Word(28) * 60 + clock.Word(32), 2000 % (24 * 60));
}

}  // namespace
}  // namespace vaelmoor
