/*
 * Checks the stage's rules: who may be attacked, which maps may be entered, how held days and
 * parcel fees are counted, and which item ids belong to which list. The rules read global state
 * such as the current map, the war phase and the own state, so a test sets those first and then
 * asks. Refusals are read back from the recorded system messages and notices. Whatever a test
 * changes beyond the fixture's resets, such as the clock or the resolution, it puts back itself.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "field/field_state.h"
#include "gui/gui_state.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "platform/clock.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_map_rule_functions.h"
#include "stage/my_stage_war_maps.h"
#include "stage/stage_item_rules.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_war.h"
#include "support/event_map_port_fake.h"
#include "support/notice_lines_record.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

// Runs without the full stage fixture: the rules get a bare MyStage, and the shared stage, message
// and GUI state is reset before and after each test.
class StageRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetStageState();
    ClearRecentSystemMessages();
    ResetGuiState();
  }
  void TearDown() override {
    // Cleared here because the own state is a member and dies with the fixture, while the global
    // lives on.
    g_pMyInfoState = nullptr;
    GuildWarState = 0;
    ResetStageState();
    ClearRecentSystemMessages();
    ResetGuiState();
  }
  static void At(int32_t theme, int32_t stage) {
    GetStageState().CurrentTheme = theme;
    GetStageState().CurrentStage = stage;
  }
  // An own state whose enabled war list holds one name.
  void ListWarName(const char* name) {
    info_->loaded = 1;
    info_->War().msg304.SetU32(12, 1);
    info_->War().msg304.SetU32(16, 1);
    // Copies the name without a closing zero, so the name ends where the buffer already holds
    // zeros.
    std::memcpy(info_->War().msg304.data() + 24, name, std::strlen(name));
    g_pMyInfoState = info_.get();
  }

  MyStage stage_;
  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  // The listed ids get texts made of T and the id, such as T1100036, so an expected text names the
  // id that was shown.
  StringTableFixture strings_{{1100035, 1100036, 1060010, 1060064, 1140514, 1074133, 1010090}};
};

TEST_F(StageRulesTest, PlayerAttackFollowsTheMapTheWarModeAndTheWarPhase) {
  struct Case {
    int32_t theme, stage, warState, warPhase;
    const char16_t* name;
    bool expected;
  };
  // Each row sets the map, the war state and the war phase anew, so rows don't depend on their
  // order. With war state 2 the name decides on map 1,44: a listed one or none may be attacked, an
  // unlisted one may not.
  const Case cases[] = {
      {10, 25, 0, 0, nullptr, true},  // the arena maps, whatever the war
      {10, 25, 2, 0, u"Nobody", true}, {15, 28, 0, 0, nullptr, true},
      {110, 63, 0, 0, nullptr, true},  {10, 29, 0, 0, nullptr, false},
      {1, 42, 2, 0, u"Alder", false},  // exempt even for a listed name
      {1, 44, 2, 0, nullptr, true},    // a map outside rule 1 with no name
      {1, 44, 2, 0, u"Alder", true},   {1, 44, 2, 0, u"Birch", false},
      {10, 35, 0, 5, nullptr, true},  // the war field while a war runs
      {10, 38, 0, 5, nullptr, false},  {10, 35, 0, 1, nullptr, false},
      {103, 13, 0, 0, nullptr, true},  // the whisper battle maps
      {103, 16, 0, 0, nullptr, false},
  };
  ListWarName("Alder");
  for (const Case& c : cases) {
    At(c.theme, c.stage);
    GuildWarState = c.warState;
    GetStageState().GuildWarPhase = c.warPhase;
    // A null name becomes an empty view, since a string view must not be built from a null
    // pointer.
    const std::u16string_view name = c.name != nullptr ? c.name : std::u16string_view{};
    EXPECT_EQ(CanAttackPlayer(stage_, name), c.expected)
        << c.theme << "," << c.stage << " state " << c.warState << " phase " << c.warPhase;
  }
}

TEST_F(StageRulesTest, AStageEffectInStateThirteenAndTheEventsDecideOutsideTheNameWar) {
  EventMapPortFake events;
  At(10, 35);
  GetStageState().GuildWarPhase = 5;
  // Map 10,35 in phase 5 allows attacks, as the table above shows, so the refusal comes from state
  // 13 alone.
  stage_.WarMaps().StageEffectB.State = 13;
  EXPECT_FALSE(CanAttackPlayer(stage_));
  stage_.WarMaps().StageEffectB.State = 0;
  // A map with no rule of its own and no war: attacks are refused until an event allows them.
  At(5, 5);
  GetStageState().GuildWarPhase = 0;
  EXPECT_FALSE(CanAttackPlayer(stage_));
  events.event_round = true;
  EXPECT_TRUE(CanAttackPlayer(stage_));
  events.event_round = false;
  events.chaos_war_kind = 2;
  GuildWarState = 2;
  At(1, 42);  // the chaos war opens even a map shut to the name war
  EXPECT_TRUE(CanAttackPlayer(stage_, u"Birch"));
}

// The first argument picks the rule, and the same map can differ between rules: 1,90 is exempt
// under rule 1 but not under rule 3. Rule 2 leaves out 10,31 and 10,37 but takes in 10,38.
TEST_F(StageRulesTest, WarExemptListsByRule) {
  EXPECT_TRUE(IsWarExemptStage(1, 1, 90));
  EXPECT_TRUE(IsWarExemptStage(1, 10, 60));
  EXPECT_TRUE(IsWarExemptStage(1, 16, 40));
  EXPECT_FALSE(IsWarExemptStage(1, 1, 44));
  EXPECT_FALSE(IsWarExemptStage(1, 10, 64));
  EXPECT_TRUE(IsWarExemptStage(2, 1, 1));
  EXPECT_FALSE(IsWarExemptStage(2, 10, 31));
  EXPECT_FALSE(IsWarExemptStage(2, 10, 37));
  EXPECT_TRUE(IsWarExemptStage(2, 10, 38));
  EXPECT_FALSE(IsWarExemptStage(3, 1, 90));
}

TEST_F(StageRulesTest, WarMovesBetweenTheWarMapsAreRefusedWithTheirTexts) {
  // A fixed clock makes the entry times below exact, and 50000 is large enough to subtract ten
  // seconds without going below zero.
  SetTestClock(50000, LocalTime{});
  At(10, 32);
  GetStageState().GuildWarPhase = 15;
  GetStageState().GuildWarGuildA = 7;
  // The own guild is the war's guild A, the situation in which the moves below are judged.
  stage_.WarMaps().PlayerGuildId = 7;
  EXPECT_FALSE(CanEnterStage(stage_, 10, 37));
  EXPECT_FALSE(CanEnterStage(stage_, 10, 33));
  At(10, 31);
  EXPECT_TRUE(CanEnterStage(stage_, 10, 32));  // phase 15 is past 10
  const std::vector<SystemMessageRecord> boxes = RecentSystemMessages();
  // Two refusals and one allowed move: a move that is let through must leave no message.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, u"T1100036");
  EXPECT_EQ(boxes[0].kind, kPlainNoticeKind);
  EXPECT_EQ(boxes[1].text, u"T1060010");

  // Phase 20 lets the move through, except within 10 seconds of the effect owner's entry.
  At(10, 32);
  GetStageState().GuildWarPhase = 20;
  EXPECT_TRUE(CanEnterStage(stage_, 10, 37));
  MyCharacterId = 3;
  // The hold applies to the effect's owner, so the owner id has to equal the own character id.
  stage_.WarMaps().StageEffectA.OwnerId = 3;
  // 9000 ms since the entry is within the ten seconds and refuses; 10001 ms below is just past
  // them. This refusal goes to the notice lines, not into a message box.
  stage_.WarMaps().MapEntryTime = TickCount() - 9000;
  EXPECT_FALSE(CanEnterStage(stage_, 10, 37));
  ASSERT_EQ(NoticeRecords().size(), 1u);
  EXPECT_EQ(NoticeRecords()[0].text, u"T1060064");
  stage_.WarMaps().MapEntryTime = TickCount() - 10001;
  EXPECT_TRUE(CanEnterStage(stage_, 10, 37));
  GetStageState().GuildWarPhase = 1;
  // An entry at this very moment would be refused in phase 20, so the pass shows that phase 1
  // skips the hold.
  stage_.WarMaps().MapEntryTime = TickCount();
  EXPECT_TRUE(CanEnterStage(stage_, 10, 37)) << "no war, no rule";
  MyCharacterId = -1;
  ClearTestClock();
}

TEST_F(StageRulesTest, MapPredicates) {
  At(1500, 1);
  // Theme 0 asks about the current theme, here 1500; any other number is judged by itself.
  EXPECT_TRUE(IsInstanceTheme(0));
  EXPECT_FALSE(IsInstanceTheme(2001));
  EXPECT_TRUE(IsInstanceTheme(1000));
  struct Tag {
    int32_t theme, stage;
    bool shown;
  };
  // The theme alone does not decide: 23,15 shows the tags and 23,16 does not, and 10,20 and 10,21
  // differ too.
  for (Tag t : {Tag{23, 15, true}, Tag{23, 16, false}, Tag{100, 1, true}, Tag{101, 1, false},
                Tag{10, 21, false}, Tag{15, 99, false}, Tag{10, 20, true}, Tag{35, 4, false}}) {
    At(t.theme, t.stage);
    EXPECT_EQ(ShowsMonsterNameTags(), t.shown) << t.theme << "," << t.stage;
  }
  EXPECT_FALSE(MyStage::IsMainBandSkillId(9000));
  EXPECT_TRUE(MyStage::IsMainBandSkillId(100));
  EXPECT_FALSE(MyStage::IsMainBandSkillId(99));
  // The index is that of a bracket, not the day less one: days 1 and 4 both give 0.
  EXPECT_EQ(AttendanceDayIndex(30), 6);
  EXPECT_EQ(AttendanceDayIndex(15), 5);
  EXPECT_EQ(AttendanceDayIndex(4), 0);
  EXPECT_EQ(AttendanceDayIndex(1), 0);
}

TEST_F(StageRulesTest, TheDebugViewStepsTheResolutionOnlyOnATestServer) {
  // Resolution and server mode are process-wide, so their values are kept and put back at the end.
  const int32_t savedIndex = ResolutionIndex;
  const int savedMode = TestServerMode;
  struct Case {
    int mode;
    int32_t from, to;
  };
  // In mode 1 the index steps up and wraps from 4 to 0, while 7 lies outside the cycle and stays.
  // Mode 0 sets it to 0 from wherever it was, and mode 2 steps as well.
  const Case cases[] = {{1, 0, 1}, {1, 3, 4}, {1, 4, 0}, {1, 7, 7}, {0, 3, 0}, {2, 2, 3}};
  for (const Case& c : cases) {
    TestServerMode = c.mode;
    ResolutionIndex = c.from;
    CycleDebugView();
    EXPECT_EQ(ResolutionIndex, c.to) << c.mode << ": " << c.from;
  }
  TestServerMode = 1;
  ResolutionIndex = 1;
  // Emptied so that the width checked below can come only from the new resolution being applied.
  ScreenRect = Rect{};
  CycleDebugView();
  EXPECT_EQ(ResolutionIndex, 2);
  EXPECT_EQ(ScreenRect.right, ResolutionTable[2].width) << "the new index is applied";
  TestServerMode = savedMode;
  ResolutionIndex = savedIndex;
  // Putting the index back is not enough, as the screen size derived from it has to be set again
  // too.
  ApplyResolution();
}

TEST_F(StageRulesTest, HeldDaysCountOverTheYearsTurn) {
  // 11 days are left in December after the 20th and 5 follow in January, which makes 16.
  EXPECT_EQ(DaysBetweenDates(12, 20, 1, 5), 16);
  EXPECT_EQ(DaysBetweenDates(3, 1, 3, 1), 0);
  EXPECT_EQ(DaysBetweenDates(2, 28, 3, 1), 1);  // February is always 28 days
  EXPECT_EQ(DaysBetweenDates(1, 1, 12, 31), 364);
}

TEST_F(StageRulesTest, HeldDaysOfAnInventoryItem) {
  info_->loaded = 1;
  g_pMyInfoState = info_.get();
  // Container 3 is where the count looks: slot 4 here is the 4 passed to GetItemDaysSince.
  ASSERT_NE(info_->ItemAt(3, 4), nullptr);
  // Held since 20 December (local time of the count), asked on 5 January.
  LocalTime today{};
  today.year = 2027;
  today.month = 1;
  today.day = 5;
  SetTestClock(1000, today);
  int64_t since = 0;
  // Steps hour by hour until the local date is 20 December, so the test gives the same result in
  // any time zone. 400 days span more than a year, so the date must turn up.
  for (int64_t t = 0; t < 400LL * 86400; t += 3600) {
    const LocalTime at = LocalTimeFromUnix(1766188800 + t);
    if (at.month == 12 && at.day == 20) {
      since = 1766188800 + t;
      break;
    }
  }
  // Zero would mean that the search found no such day, and the count below would test nothing.
  ASSERT_GT(since, 0);
  info_->ItemAt(3, 4)->ExpireTime = static_cast<int32_t>(since);
  EXPECT_EQ(GetItemDaysSince(stage_, 4), 16);
  // A successful count also remembers the slot it was asked about.
  EXPECT_EQ(stage_.Actions().DaysItemSlot, 4);
  info_->ItemAt(3, 5)->ExpireTime = -1;
  EXPECT_EQ(GetItemDaysSince(stage_, 5), -1);
  EXPECT_EQ(stage_.Actions().DaysItemSlot, 4) << "a negative time changes nothing";
  // A slot without an item gives -1, the same answer as a negative time.
  EXPECT_EQ(GetItemDaysSince(stage_, 500), -1);
  ClearTestClock();
}

TEST_F(StageRulesTest, HeldDaysPickTheQuestionText) {
  struct Case {
    int32_t days, a, b;
  };
  // Text A changes in finer steps than text B: days 0 to 9 have five A texts here but share one B
  // text. With -1 both give the same text.
  for (Case c :
       {Case{-1, 1010090, 1010090}, Case{0, 1140140, 1140512}, Case{1, 1140144, 1140512},
        Case{3, 1140141, 1140512}, Case{6, 1140142, 1140512}, Case{9, 1140143, 1140512},
        Case{10, 1074048, 1140513}, Case{25, 1074133, 1140514}, Case{30, 1074049, 1140515}}) {
    EXPECT_EQ(DaysItemQuestionTextA(c.days), c.a) << c.days;
    EXPECT_EQ(DaysItemQuestionTextB(c.days), c.b) << c.days;
  }
  // The two calls differ in the kind of box: 25 days ask with kind 24315, while -1 gives only a
  // plain notice with nothing to answer.
  AskDaysItemUseA(stage_, 25);
  AskDaysItemUseB(stage_, -1);
  const std::vector<SystemMessageRecord> boxes = RecentSystemMessages();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, u"T1074133");
  EXPECT_EQ(boxes[0].kind, 24315);
  EXPECT_EQ(boxes[1].text, u"T1010090");
  EXPECT_EQ(boxes[1].kind, kPlainNoticeKind);
}

TEST_F(StageRulesTest, ItemIdLists) {
  // The whole id counts, not its last digits: 18071002 passes although 8071002 is on the list.
  EXPECT_TRUE(IsItemNotExcepted(18071002));
  EXPECT_FALSE(IsItemNotExcepted(8071002));
  EXPECT_FALSE(IsItemNotExcepted(8000101));
  EXPECT_FALSE(IsItemNotExcepted(8001501));
  EXPECT_FALSE(IsItemNotExcepted(8002001));
  EXPECT_TRUE(IsItemNotExcepted(8002101));
  EXPECT_TRUE(IsItemNotExcepted(8000102));
  EXPECT_TRUE(IsSpecialCostumeItem(8493506));
  EXPECT_FALSE(IsSpecialCostumeItem(8493507));
  EXPECT_TRUE(IsSpecialCostumeItem(8497145));
  // Values belong to single ids and not to a range: 1134 gives 60 and its neighbour 1135 gives 0.
  EXPECT_EQ(GetWeaponClassValue(1121), 1);
  EXPECT_EQ(GetWeaponClassValue(1134), 60);
  EXPECT_EQ(GetWeaponClassValue(1135), 0);
  EXPECT_EQ(GetWeaponClassValue(1153), 20);
  EXPECT_EQ(GetWeaponClassValue(1112), 0);
  EXPECT_TRUE(IsCancellableBuff(10107));
  EXPECT_TRUE(IsCancellableBuff(33510));
  EXPECT_FALSE(IsCancellableBuff(0));
  EXPECT_FALSE(IsCancellableBuff(10108));
}

TEST_F(StageRulesTest, ParcelFeesByKindAndSpeed) {
  // The fee is returned and also kept in the stage's actions, where later calls can find it.
  EXPECT_EQ(ComputeParcelFee(stage_, 2, 0, 0, 3), 30000);
  EXPECT_EQ(stage_.Actions().ParcelFee, 30000);
  // A bad kind returns 0 but leaves the kept fee alone. The missing item at the end differs: that
  // call returns the kept fee, 50000 from the call before it.
  EXPECT_EQ(ComputeParcelFee(stage_, 6, 0, 0, 3), 0);
  EXPECT_EQ(stage_.Actions().ParcelFee, 30000) << "a bad kind changes nothing";
  EXPECT_EQ(ComputeParcelFee(stage_, 3, 0, 0, 2), 600);
  EXPECT_EQ(ComputeParcelFee(stage_, 1, 0, 1, 2), 1000000);
  EXPECT_EQ(ComputeParcelFee(stage_, 4, 0, 1, 1), 50000);
  // Kind 1 by the item, with no item there: the last fee stays.
  EXPECT_EQ(ComputeParcelFee(stage_, 1, 5, 0, 1), 50000);
}

}  // namespace
}  // namespace vaelmoor::test
