// The game clock line and the run timer's digits.
#include "ui/static/game_clock_statics.h"
#include "gui/shared_control_ids.h"
#include "ui/dialogs/item_reset_dialogs.h"

#include "field/field_state.h"
#include "field/game_clock.h"
#include "gui/quest_timer_ids.h"
#include "state/own_quests.h"
#include "static_test_fixture.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

class GameClockStaticsTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    window_ = &Dialog(kRunTimeDialogId, 100, 50, 200, 100);
    // Ten frames, 0 to 9, so a recorded frame number is the digit shown and a frame of 10 has no
    // picture to draw.
    MakeSprite(digits_,
               {{8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}},
               &calls_, &releases_);
    Ui().sprites.questNumber = &digits_;
  }
  void TearDown() override {
    // The game clock is global. SetWord takes byte offsets, hence the steps of four, and every
    // word goes back to -1 so that no set time reaches another test.
    for (size_t at = 0; at < GameClock::kWords * 4; at += 4) TimedEvents.gameClock.SetWord(at, -1);
    StaticTest::TearDown();
  }
  // Sets the remaining run time, draws the timer once and gives back the digit frames in draw
  // order. The draw calls stay recorded, so a test can look at their positions afterwards.
  std::vector<int> TimerDigits(int32_t ticks) {
    Own().Quests().runQuestTicks = ticks;
    CGUIStatic& timer = Static(*window_, kRunTimeTimer, 30, 30, nullptr);
    ClearDrawn();
    Draw(timer);
    std::vector<int> out;
    for (const auto& [frame, call] : DrawsOf(digits_)) out.push_back(frame);
    return out;
  }
  std::string Clock(int32_t hour) {
    GameClock& clock = TimedEvents.gameClock;
    // Words 16 and 24 fill the two numbers of the date, 28 the hour and 32 the minute, which is
    // fixed at 5 to show the padding to "05".
    clock.SetWord(16, 3);
    clock.SetWord(24, 9);
    clock.SetWord(28, hour);
    clock.SetWord(32, 5);
    CGUIDialog& list = Dialog(kFactionListDialogId, 10, 10, 300, 300);
    CGUIStatic& line = Static(list, kSharedGameClock, 20, 20, nullptr);
    ClearDrawn();
    Draw(line);
    // Bold: a second copy one pixel to the left.
    auto drawn = Texts();
    // Any count other than the two bold copies returns "?", which makes the caller's comparison
    // fail with the count problem visible.
    if (drawn.size() != 2) return "?";
    // Puts the right-hand copy first, so the position checks do not depend on which copy was drawn
    // first.
    if (drawn[0].x < drawn[1].x) std::swap(drawn[0], drawn[1]);
    EXPECT_EQ(drawn[1].x, 43);
    EXPECT_EQ(drawn[0].x, 44);
    EXPECT_EQ(drawn[0].y, 58);
    EXPECT_EQ(drawn[0].colour, 0xFF5089EAu);
    return drawn[0].text;
  }
  CGUIDialog* window_ = nullptr;
  jSprite digits_;
  StringTableFixture texts_{{}, {{1074004, "AM %d/%d %d:%02d"}, {1074005, "PM %d/%d %d:%02d"}}};
};

TEST_F(GameClockStaticsTest, TheMorningAndAfternoonFormsTakeTheHourOnTheTwelveHourDial) {
  EXPECT_EQ(Clock(0), "AM 3/9 0:05");
  EXPECT_EQ(Clock(11), "AM 3/9 11:05");
  // The hour is taken modulo 12 and is not turned into 12, so noon reads 0 just as midnight does,
  // and 23 reads 11.
  EXPECT_EQ(Clock(12), "PM 3/9 0:05");
  EXPECT_EQ(Clock(23), "PM 3/9 11:05");
}

TEST_F(GameClockStaticsTest, TheRunTimerShowsHoursMinutesAndSecondsInDigitFrames) {
  // There are 40 ticks to a second: 146440 / 40 = 3661 seconds, which is 1 hour, 1 minute and 1
  // second. A rest of 39 ticks is less than a second and shows zeros, while a negative count draws
  // no digits.
  EXPECT_EQ(TimerDigits(146440), (std::vector<int>{0, 1, 0, 1, 0, 1}));
  EXPECT_EQ(TimerDigits(39), (std::vector<int>{0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(TimerDigits(-1).empty());
  // Ten hours: the hour frame passes 9 and draws nothing.
  EXPECT_EQ(TimerDigits(10 * 3600 * 40 + 59 * 40), (std::vector<int>{0, 0, 0, 5, 9}));
}

TEST_F(GameClockStaticsTest, TheTimerDigitsStandAtTheDialogsPlaces) {
  TimerDigits(146440);
  const auto draws = DrawsOf(digits_);
  ASSERT_EQ(draws.size(), 6u);
  // With the dialog at (100, 50), the first digit is 11 pixels from its left edge and the row 26
  // below its top, although the control itself stands at (130, 80).
  const int32_t xs[] = {111, 126, 149, 163, 189, 203};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(draws[i].second.x, xs[i]) << i;
    EXPECT_EQ(draws[i].second.y, 76) << i;
  }
}

}  // namespace
}  // namespace vaelmoor::test
