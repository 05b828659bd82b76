// Message 736: the event groups' texts in the dungeon text display and their two countdowns.
#include "stage/my_stage_event_notices.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "gui/notice_lines.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_in_dun.h"
#include "stage/stage_character_state.h"
#include "stage/stage_field_handlers.h"
#include "stage/stage_state.h"
#include "stage_link_fixture.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

// The id is little-endian at byte 2: 0xE0 + 0x02 * 256 = 224 + 512 = 736. The kind is a single
// byte at 12 and the group a 16-bit value at 14, so byte 13 stays zero.
std::array<uint8_t, 16> Message736(uint8_t kind, uint16_t group) {
  std::array<uint8_t, 16> m{};
  m[2] = 0xE0;  // id 736
  m[3] = 0x02;
  m[12] = kind;
  m[14] = static_cast<uint8_t>(group);
  m[15] = static_cast<uint8_t>(group >> 8);
  return m;
}

class EventNoticeTest : public StageTest {
 protected:
  // Calls the stage's handler directly and requires it to claim the message, even for a pair that
  // changes nothing. A failed ASSERT leaves this helper but not the test that called it.
  void Deliver(uint8_t kind, uint16_t group) {
    const auto m = Message736(kind, group);
    ASSERT_TRUE(OnStageHandlerMessage(*stage_, 736, m.data(), m.size()));
  }
};

TEST_F(EventNoticeTest, EachGroupAndKindShowsItsTextInTheDungeonDisplay) {
  StringTableFixture strings(
      {1015448, 1015449, 1015450, 1015451, 1015452, 1015453, 1015454, 1015455, 1015456});
  struct Case {
    uint16_t group;
    uint8_t kind;
    const char16_t* text;
  };
  // Group 0 uses kinds 1 to 4 and group 1 kinds 11 to 15; the texts run on from 1015448 to 1015456
  // across both.
  const Case cases[] = {{0, 1, u"T1015448"},  {0, 2, u"T1015449"},  {0, 3, u"T1015450"},
                        {0, 4, u"T1015451"},  {1, 11, u"T1015452"}, {1, 12, u"T1015453"},
                        {1, 13, u"T1015454"}, {1, 14, u"T1015455"}, {1, 15, u"T1015456"}};
  for (const Case& c : cases) {
    // Emptied each time, so a pair that shows nothing can't pass on the text of the pair before
    // it.
    stage_->InDun().InDunDirectText.clear();
    Deliver(c.kind, c.group);
    EXPECT_EQ(stage_->InDun().InDunDirectText, c.text) << c.group << "/" << int{c.kind};
    EXPECT_EQ(stage_->InDun().InDunMessageKind, 1);
  }
  // None of the nine text pairs starts a countdown; -1 is the idle value.
  EXPECT_EQ(GetStageState().EventCountdownA, -1);
  EXPECT_EQ(GetStageState().EventCountdownB, -1);
}

TEST_F(EventNoticeTest, KindFiveAndSixteenStartTheCountdownsAndOtherPairsDoNothing) {
  StringTableFixture strings({1015448, 1015452});
  Deliver(5, 0);
  EXPECT_EQ(GetStageState().EventCountdownA, 400);
  EXPECT_EQ(GetStageState().EventCountdownB, -1);
  Deliver(16, 1);
  EXPECT_EQ(GetStageState().EventCountdownB, 400);
  // Back to idle, or the 400s from above would fail the checks on pairs that leave the countdowns
  // alone.
  GetStageState().EventCountdownA = -1;
  GetStageState().EventCountdownB = -1;
  // A kind of the other group, or a group of neither, changes nothing.
  const std::pair<uint8_t, uint16_t> others[] = {{11, 0}, {16, 0}, {1, 1}, {5, 1}, {1, 2}, {0, 0}};
  // These pairs are kind first, group second, the reverse of Case above: {11, 0} is group 1's kind
  // sent for group 0.
  for (const auto& [kind, group] : others) {
    Deliver(kind, group);
    EXPECT_TRUE(stage_->InDun().InDunDirectText.empty()) << int{kind} << "/" << group;
    EXPECT_EQ(GetStageState().EventCountdownA, -1);
    EXPECT_EQ(GetStageState().EventCountdownB, -1);
  }
}

class BonusEndTest : public StageLinkTest {};

TEST_F(BonusEndTest, TheTimedModeTextArmsTheBonusAndItsEndClearsItWithTheTopNotice) {
  StringTableFixture strings({1131005});
  StageCharacterState own;
  own.SetTimedModeText(u"[camp]", false);
  EXPECT_EQ(GetStageState().BonusMode, 0) << "a named mode's text leaves the mode byte";
  EXPECT_EQ(GetStageState().BonusTimeText, u"[camp]");
  own.SetTimedModeText(u"12 min", true);
  EXPECT_EQ(GetStageState().BonusMode, 2);
  EXPECT_EQ(GetStageState().BonusTimeText, u"12 min");
  GetStageState().BonusHintArmed = 1;
  // Non-zero figures and an empty notice list let the checks after EndTimedMode see the clock
  // cleared and one line added.
  stage_->Events().BonusClock = {1, 2, 3, 4};
  TopNoticeLines.count = 0;
  own.EndTimedMode();
  EXPECT_EQ(GetStageState().BonusMode, 0);
  EXPECT_EQ(GetStageState().BonusHintArmed, 0);
  EXPECT_TRUE(GetStageState().BonusTimeText.empty());
  EXPECT_EQ(stage_->Events().BonusClock, (std::array<int32_t, 4>{}));
  ASSERT_EQ(TopNoticeLines.count, 1);
  EXPECT_EQ(std::u16string(TopNoticeLines.GetLine(0)), u"T1131005");
}

TEST_F(BonusEndTest, WithoutAWorldTheEndChangesNothing) {
  GetStageState().BonusMode = 2;
  jProject* world = g_pProject;
  g_pProject = nullptr;
  OnBonusEnd(*stage_);
  // Put back before the check, so that the fixture's teardown runs with its world again whatever
  // the result.
  g_pProject = world;
  EXPECT_EQ(GetStageState().BonusMode, 2);
}

}  // namespace
}  // namespace vaelmoor::test
