/*
 * Runs the stage's per-frame timer pass over the learned skills and checks what it leaves in the
 * records, the mana and the icon bars. In a record timerA is the cool-down, while on and timerB2
 * are the running state and its remaining frames. Seconds from the skill table become frames at 40
 * per second. The tab that holds a record, the player's form and the place decide whether its
 * timer runs, reloads, is forced on or is left alone. Update stands for whole frames, so the
 * checks depend on how many passes have gone by.
 */
#include "skills/skill_timers.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "gamedata/gamedata_state.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "gui/hud_bar_ids.h"
#include "skills/skill_case.h"
#include "skills/skills_settings.h"
#include "skills/skills_state.h"
#include "skills_test_fixture.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_map.h"
#include "stage/stage_skill_port.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/state_test_items.h"
#include "support/event_games_port_fake.h"
#include "support/event_map_port_fake.h"

namespace vaelmoor::test {
namespace {

// A loaded map (theme 1, stage 1) with a started stage and its local player, a loaded own
// state with 100 mana and the three icon bars.
class SkillTimersTest : public SkillsTest {
 protected:
  // The pass needs the loaded flag, a started stage and a local player together. Theme 1, stage 1
  // is a place where the running aura works, so a test has to change it to hold the aura back.
  void SetUp() override {
    SkillsTest::SetUp();
    ResetGuiState();
    ResetSkillsState();
    ResetGameDataState();
    SetSkillsSettings({});
    g_pProject->loaded = 1;
    info_ = &InstallOwnInfo();
    info_->Stats().mp = 100;
    GetStageState().CurrentTheme = 1;
    GetStageState().CurrentStage = 1;
    buffBar_.id = kBuffBarDialogId;
    skillBar_.id = kSkillBuffBarDialogId;
    passive_.id = kSkillIconStripDialogId;
    // The manager's list takes the addresses of fixture members, so TearDown resets the GUI state
    // while the bars still exist.
    GUIManager.dialogList.Add(&buffBar_);
    GUIManager.dialogList.Add(&skillBar_);
    GUIManager.dialogList.Add(&passive_);
  }
  void TearDown() override {
    SetSkillsSettings({});
    ResetGameDataState();
    ResetSkillsState();
    ResetGuiState();
    SkillsTest::TearDown();
  }

  // Records with the rows (kind, value) in order: value k is row k.
  static void Table(std::vector<TestSkill> skills) {
    // Loading replaces the whole table, which lets a later call take a record away again. A failed
    // assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(LoadTestSkills("M000011.spr", skills));
  }

  void Update(int32_t times = 1) {
    for (int32_t i = 0; i < times; ++i) GetStageSkillPort().UpdateSkillTimers();
  }

  // Icons of `id` on the buff bar and the skill-buff bar.
  void ShowIcons(int32_t id, int32_t duration) {
    // Both bars get the icon in the same order, and their time arrays count from 1: the first icon
    // shown has its time in BuffTimes[1] and SkillBuffTimes[1], the second in [2].
    AddSkillBuffIcon(*stage_, id, duration);
    AddBuffIcon(*stage_, id, duration);
  }
  bool OnBuffBar(int32_t id) const { return HasIcon(buffBar_, id); }
  bool OnSkillBar(int32_t id) const { return HasIcon(skillBar_, id); }
  static bool HasIcon(const CGUIDialog& bar, int32_t id) {
    for (int32_t p = 0; p < bar.controls.GetSize(); ++p) {
      // A place may be empty, and only a slot has a ContentId, so the type is tested before the
      // cast.
      const CGUIControl* c = bar.controls.GetAt(p);
      if (c != nullptr && c->type == kGuiSlot && static_cast<const CGUISlot*>(c)->ContentId == id)
        return true;
    }
    return false;
  }

  MyInfoState* info_ = nullptr;
  CGUIDialog buffBar_;
  CGUIDialog skillBar_;
  CGUIDialog passive_;
};

TEST_F(SkillTimersTest, EveryCoolDownRunsDownToZeroInTheVisitedLists) {
  struct Row {
    int32_t before;
    int32_t after;
  };
  // Positive values lose one, while zero and negative values end at 0. INT32_MIN checks that a
  // negative value is not decremented first, which would overflow.
  for (const Row r : {Row{1, 0}, Row{-5, 0}, Row{0, 0}, Row{3, 2}, Row{INT32_MIN, 0}}) {
    // No table is loaded and 99999 has no record, so the cool-down must run without looking the
    // skill up.
    info_->Skills().skillTab1[4] = SkillData{.id = 99999, .timerA = r.before};
    info_->Skills().skillTab12[9] = SkillData{.id = 0, .timerA = r.before};
    Update();
    EXPECT_EQ(info_->Skills().skillTab1[4].timerA, r.after) << r.before;
    EXPECT_EQ(info_->Skills().skillTab12[9].timerA, r.after) << "an empty record too";
  }
  info_->Skills().skillTab10[0].timerA = 5;
  info_->Skills().skillTab5[0].timerA = 5;
  Update();
  EXPECT_EQ(info_->Skills().skillTab10[0].timerA, 5) << "tab 10 is never visited";
  EXPECT_EQ(info_->Skills().skillTab5[0].timerA, 5) << "tab 5 only while transformed";
  // The transformed form opens tab 5 to the pass, and the same 5 that stood still now drops to 4.
  own_->m_soulForm = 1;
  Update();
  EXPECT_EQ(info_->Skills().skillTab5[0].timerA, 4);
}

TEST_F(SkillTimersTest, NothingRunsBeforeTheStageTheMapAndThePlayerAreThere) {
  // One pass would show at once: timerA would drop to 2, and a running skill of tab 1 with no time
  // left would be switched off. Each of the three conditions is then broken alone, with the one
  // before it restored.
  info_->Skills().skillTab1[0] = SkillData{.id = 10104, .on = 1, .timerA = 3, .timerB2 = 0};
  stage_->StageStarted = 0;
  Update();
  g_pProject->loaded = 0;
  stage_->StageStarted = 1;
  Update();
  g_pProject->loaded = 1;
  stage_->LocalPlayer = nullptr;
  Update();
  EXPECT_EQ(info_->Skills().skillTab1[0].timerA, 3);
  EXPECT_EQ(info_->Skills().skillTab1[0].on, 1);
}

TEST_F(SkillTimersTest, TimedSkillWithIconsStaysOnTwoFramesAndEndsInTheThird) {
  ShowIcons(10104, 0);
  ShowIcons(10105, 0);
  // The pass tests for 0 before it counts: frame one leaves 1, frame two leaves 0 with the skill
  // still on, and frame three finds the 0 and switches it off.
  info_->Skills().skillTab1[2] = SkillData{.id = 10104, .on = 1, .timerB2 = 2};
  Update(2);
  EXPECT_EQ(info_->Skills().skillTab1[2].on, 1);
  EXPECT_EQ(info_->Skills().skillTab1[2].timerB2, 0);
  EXPECT_TRUE(OnBuffBar(10104));
  EXPECT_TRUE(OnSkillBar(10104));
  stage_->BuffBarsData().BuffTimes[2] = 50;  // the other icon is not at its end
  stage_->BuffBarsData().SkillBuffTimes[2] = 50;
  Update();
  EXPECT_EQ(info_->Skills().skillTab1[2].on, 0);
  EXPECT_FALSE(OnBuffBar(10104));
  EXPECT_FALSE(OnSkillBar(10104));
  EXPECT_TRUE(OnBuffBar(10105)) << "another skill's icon stays";
}

TEST_F(SkillTimersTest, TheListThatHoldsTheRecordDecidesItsHandling) {
  ShowIcons(33001, 0);
  // With 99 frames left the icon is not at its own end, so its removal must come from the record
  // of tab 1 running out.
  stage_->BuffBarsData().BuffTimes[1] = stage_->BuffBarsData().SkillBuffTimes[1] = 99;
  // The same id stands in two tabs with opposite states, so handling by id alone would fail one of
  // the two checks.
  info_->Skills().skillTab3[7] = SkillData{.id = 33001, .on = 0};
  info_->Skills().skillTab1[7] = SkillData{.id = 33001, .on = 1, .timerB2 = 0};
  Update();
  EXPECT_EQ(info_->Skills().skillTab3[7].on, 1) << "forced on in tab 3";
  EXPECT_EQ(info_->Skills().skillTab1[7].on, 0) << "timed in tab 1";
  EXPECT_FALSE(OnBuffBar(33001));
  // Forced on every frame, whatever switched it off.
  info_->Skills().skillTab3[7].on = 0;
  Update();
  EXPECT_EQ(info_->Skills().skillTab3[7].on, 1);
}

TEST_F(SkillTimersTest, TimedSkillsWithoutIconsAndTheFreeMapOfSkillFour) {
  ShowIcons(4, 0);
  stage_->BuffBarsData().BuffTimes[1] = stage_->BuffBarsData().SkillBuffTimes[1] = 99;
  info_->Skills().skillTab0[0] = SkillData{.id = 4, .on = 1, .timerB2 = 0};
  // This record shows the frame between: its 1 becomes 0 in the first pass and it goes off in the
  // second, which is also the first pass where skill 4 may end.
  info_->Skills().skillTab3[0] = SkillData{.id = 31101, .on = 1, .timerB2 = 1};
  info_->Skills().skillTab1[0] = SkillData{.id = 10104, .on = 0, .timerB2 = 5};
  GetStageState().CurrentStage = 96;
  Update();
  EXPECT_EQ(info_->Skills().skillTab0[0].on, 1) << "skill 4 is left alone in theme 1 stage 96";
  EXPECT_EQ(info_->Skills().skillTab3[0].timerB2, 0);
  EXPECT_EQ(info_->Skills().skillTab1[0].timerB2, 5) << "a switched-off skill keeps its timer";
  GetStageState().CurrentStage = 1;
  Update();
  EXPECT_EQ(info_->Skills().skillTab0[0].on, 0);
  EXPECT_EQ(info_->Skills().skillTab3[0].on, 0);
  EXPECT_TRUE(OnBuffBar(4)) << "timed skills leave their icons";
}

TEST_F(SkillTimersTest, PeriodicSkillsReloadAndStayOnAndAMissingRecordSkipsTheReload) {
  // Values are picked by their place in the list and not by their kind: 3.5 has kind 4 but is
  // value 2, and 3.5 x 40 gives the 140 frames.
  Table({{.id = 21104, .rows = {{0, 1.0f}, {1, 2.0f}, {4, 3.5f}}},
         {.id = 51101, .rows = {{0, 1.0f}, {1, 0.5f}}}});
  // With 1 frame left this one only reaches 0 in the first pass and reloads in the second. The
  // other two start at 0, so their reload is due at once.
  info_->Skills().skillTab2[0] = SkillData{.id = 21104, .level = 3, .on = 1, .timerB2 = 1};
  info_->Skills().skillTab11[0] = SkillData{.id = 51101, .level = 1, .on = 1, .timerB2 = 0};
  info_->Skills().skillTab12[0] = SkillData{.id = 61101, .level = 1, .on = 1, .timerB2 = 0};
  Update();
  EXPECT_EQ(info_->Skills().skillTab2[0].timerB2, 0);
  EXPECT_EQ(info_->Skills().skillTab11[0].timerB2, 20) << "value 1 x 40";
  EXPECT_EQ(info_->Skills().skillTab12[0].timerB2, 0) << "no record: no reload";
  Update();
  EXPECT_EQ(info_->Skills().skillTab2[0].timerB2, 140) << "value 2 x 40";
  EXPECT_EQ(info_->Skills().skillTab2[0].on, 1);
  EXPECT_EQ(info_->Skills().skillTab12[0].on, 1);
}

TEST_F(SkillTimersTest, TheTransformedTabsRunOnlyInTheTransformedForm) {
  // All four records have something to do in a single pass: three are on with no time left, and
  // 109 is off but would be forced on. What stays unchanged was therefore not visited.
  info_->Skills().skillTab7[0] = SkillData{.id = 2011, .on = 1, .timerB2 = 0};
  info_->Skills().skillTab0[0] = SkillData{.id = 2011, .on = 1, .timerB2 = 0};
  info_->Skills().skillTab5[0] = SkillData{.id = 109, .on = 0};
  info_->Skills().skillTab6[0] = SkillData{.id = 105, .on = 1, .timerB2 = 0};
  Update();
  EXPECT_EQ(info_->Skills().skillTab7[0].on, 1) << "tab 7 keeps its timers";
  EXPECT_EQ(info_->Skills().skillTab0[0].on, 0) << "tab 0 holds the same id as timed";
  EXPECT_EQ(info_->Skills().skillTab5[0].on, 0);
  EXPECT_EQ(info_->Skills().skillTab6[0].on, 1);
  own_->m_soulForm = 1;
  Update();
  EXPECT_EQ(info_->Skills().skillTab7[0].on, 0);
  EXPECT_EQ(info_->Skills().skillTab5[0].on, 1);
  EXPECT_EQ(info_->Skills().skillTab6[0].on, 0);
}

// Skill 1 at level 2: value 0 is the cost per period (30 mana), value 1 the period (0.1 s).
class RunningAuraTest : public SkillTimersTest {
 protected:
  void SetUp() override {
    // The base must come first, because it resets the game data that Table fills and installs the
    // own state that receives the aura.
    SkillTimersTest::SetUp();
    Table({{.id = 1, .rows = {{0, 30.0f}, {1, 0.1f}}}, {.id = 3, .rows = {{0, 1.0f}}}});
    info_->Skills().skillTab0[1] = SkillData{.id = 1, .level = 2, .on = 1, .timerB2 = 2};
  }
  SkillData& Aura() { return info_->Skills().skillTab0[1]; }
};

TEST_F(RunningAuraTest, StandingStillKeepsTheTimerAndMovingChargesEachPeriod) {
  own_->speed = 0.0f;
  // The aura's level is published even while its count-down stands still.
  Update(3);
  EXPECT_EQ(Aura().timerB2, 2);
  EXPECT_EQ(info_->Stats().mp, 100);
  EXPECT_EQ(GetSkillsState().RunAuraLevel, 2);
  own_->speed = 4.0f;
  // Two moving frames bring 2 down to 0 without a charge. The third finds 0, takes 30 of the 100
  // mana and reloads the period.
  Update(2);
  EXPECT_EQ(Aura().timerB2, 0);
  EXPECT_EQ(info_->Stats().mp, 100);
  Update();
  EXPECT_EQ(Aura().timerB2, 4) << "trunc(0.1 x 40)";
  EXPECT_EQ(info_->Stats().mp, 70);
  EXPECT_EQ(Aura().on, 1);
  // Standing still at 0 still charges: only the count-down waits for a move.
  own_->speed = 0.0f;
  // The timer is set to 0 by hand, as it would not get there without moving. The charge then takes
  // 70 to 40.
  Aura().timerB2 = 0;
  Update();
  EXPECT_EQ(info_->Stats().mp, 40);
}

TEST_F(RunningAuraTest, TooLittleManaSwitchesItOffAtZeroMana) {
  ShowIcons(1, 0);
  // The icons have time left, so only the aura's switching off can take them away.
  stage_->BuffBarsData().BuffTimes[1] = stage_->BuffBarsData().SkillBuffTimes[1] = 99;
  CGUISlot* icon = nullptr;
  // The first slot fills place 0 and its pointer is overwritten by the second call. The aura's
  // icon thus sits at place 1, the same index as its alpha.
  ASSERT_TRUE(passive_.AddSlot(kSkillIconStripFoldBox, 0, 0, 0, 24, 24, 0,
                               &icon));  // the check box's place
  ASSERT_TRUE(passive_.AddSlot(kSkillIconStripFirstCell, 0, 0, 0, 24, 24, 0, &icon));
  icon->ContentId = 1;
  stage_->BuffBarsData().AreaBuffAlpha[1] = 255;
  // A mana of 30 equals the cost and is spent to 0, and 12 is less and is cut to 0 instead of
  // going negative. Both switch the aura off, so it survives a charge only with more mana than the
  // cost.
  for (const int32_t mana : {30, 12}) {
    info_->Stats().mp = mana;
    Aura() = SkillData{.id = 1, .level = 2, .on = 1, .timerB2 = 0};
    Update();
    EXPECT_EQ(info_->Stats().mp, 0) << mana;
    EXPECT_EQ(Aura().on, 0) << mana;
  }
  EXPECT_FALSE(OnBuffBar(1));
  EXPECT_FALSE(OnSkillBar(1));
  // The icon in the strip is dimmed from 255 to 100 rather than removed, and the check box's entry
  // stays untouched.
  EXPECT_EQ(stage_->BuffBarsData().AreaBuffAlpha[1], 100);
  EXPECT_EQ(stage_->BuffBarsData().AreaBuffAlpha[0], 0);
}

TEST_F(RunningAuraTest, OtherAurasAndPlacesHoldItBack) {
  // The player moves, so an aura that is not held back would count from 1 to 0 and publish level
  // 2.
  own_->speed = 4.0f;
  EventGamesPortFake games;
  EventMapPortFake maps;
  struct Hold {
    const char* name;
    std::function<void()> set;
  };
  const Hold holds[] = {
      {"skill 3 on", [&] { info_->Skills().skillTab0[5] = SkillData{.id = 3, .on = 1}; }},
      {"area aura on", [&] { info_->Skills().skillTab2[5] = SkillData{.id = 23404, .on = 1}; }},
      {"5x101 aura on", [&] { info_->Skills().skillTab11[5] = SkillData{.id = 53401, .on = 1}; }},
      {"whisper map", [&] { games.whisper_map = true; }},
      {"whisper battle map", [&] { maps.whisper_battle = true; }},
      {"not a run-aura place", [] { GetStageState().CurrentTheme = 2; }},
      {"theme 1 stage 96", [] { GetStageState().CurrentStage = 96; }},
      {"event mode 2", [&] { stage_->Map().EventModeByte = 2; }},
      {"busy player", [&] { own_->m_busy = 1; }},
      {"switched off", [&] { Aura().on = 0; }},
  };
  for (const Hold& hold : holds) {
    // Each hold leaves its change behind, so all of them are undone before the next one is set.
    // Otherwise a later case could pass because of an earlier one.
    games.whisper_map = false;
    maps.whisper_battle = false;
    Aura() = SkillData{.id = 1, .level = 2, .on = 1, .timerB2 = 1};
    info_->Skills().skillTab0[5] = info_->Skills().skillTab2[5] = info_->Skills().skillTab11[5] =
        SkillData{};
    GetStageState().CurrentTheme = 1;
    GetStageState().CurrentStage = 1;
    stage_->Map().EventModeByte = 0;
    own_->m_busy = 0;
    GetSkillsState().RunAuraLevel = 0;
    hold.set();
    Update();
    EXPECT_EQ(Aura().timerB2, 1) << hold.name;
    EXPECT_EQ(GetSkillsState().RunAuraLevel, 0) << hold.name;
    EXPECT_EQ(info_->Stats().mp, 100) << hold.name;
  }
}

TEST_F(RunningAuraTest, WithoutItsRecordTheAuraNeitherReloadsNorCharges) {
  // This load drops the record of skill 1 that SetUp brought in.
  Table({{.id = 3, .rows = {{0, 1.0f}}}});
  Aura().timerB2 = 0;
  Update();
  EXPECT_EQ(Aura().timerB2, 0);
  EXPECT_EQ(info_->Stats().mp, 100);
  EXPECT_EQ(Aura().on, 1);
}

// The buff bar's icons (18622 + i) with their counters; the skill-buff bar (32101 + i).
TEST_F(SkillTimersTest, BuffIconsAtTheirEndAreKeptReloadedOrRemovedOnePerFrame) {
  // Skills 2, 6 and 7 have a record without values: 2 and 7 lose their icons at the end, while 6
  // keeps its own. Skill 8 gets no record at all.
  Table({{.id = 2, .rows = {}},
         {.id = 21104, .rows = {{0, 0.0f}, {1, 0.0f}, {2, 1.5f}}},
         {.id = 61101, .rows = {{0, 0.0f}, {1, 0.5f}}},
         {.id = 6, .rows = {}},
         {.id = 7, .rows = {}}});
  // Both are learned but switched off, so the reload of an icon does not ask whether the skill is
  // on.
  info_->Skills().skillTab2[0] = SkillData{.id = 21104, .level = 1};
  info_->Skills().skillTab12[0] = SkillData{.id = 61101, .level = 1};
  for (const int32_t id : {6, 21104, 61101, 2, 7, 8}) ShowIcons(id, 0);
  Update();
  // The skill-buff bar drops 61101 first; the buff bar reloads it and drops 2.
  EXPECT_EQ(stage_->BuffBarsData().BuffTimes[2], 60) << "21104: value 2 x 40";
  EXPECT_EQ(stage_->BuffBarsData().BuffTimes[3], 20) << "61101: value 1 x 40";
  EXPECT_TRUE(OnBuffBar(6));
  EXPECT_FALSE(OnBuffBar(2));
  EXPECT_TRUE(OnBuffBar(7)) << "after a removal the pass ends for the frame";
  EXPECT_FALSE(OnSkillBar(61101));
  EXPECT_TRUE(OnSkillBar(2));
  // A removal ends the pass only for the icons after it: 21104 stands before 61101 and was already
  // reloaded to 1.5 x 40 = 60.
  EXPECT_EQ(stage_->BuffBarsData().SkillBuffTimes[2], 60);
  // The second frame goes one removal further on each bar, 7 on the buff bar and 2 on the other,
  // while the reloaded 60 counts down to 59.
  Update();
  EXPECT_FALSE(OnBuffBar(7));
  EXPECT_FALSE(OnSkillBar(2));
  EXPECT_EQ(stage_->BuffBarsData().BuffTimes[2], 59);
  EXPECT_TRUE(OnBuffBar(8)) << "no record: skipped, never removed";
  Update(3);
  EXPECT_TRUE(OnBuffBar(8));
}

TEST_F(SkillTimersTest, AReloadOfAnIconIsSkippedForASkillThatIsNotLearned) {
  Table({{.id = 21104, .rows = {{0, 0.0f}, {1, 0.0f}, {2, 1.5f}}}});
  // The record exists, but no tab holds the skill. Its icon stays at 0 and is neither reloaded nor
  // removed.
  ShowIcons(21104, 0);
  Update();
  EXPECT_EQ(stage_->BuffBarsData().BuffTimes[1], 0);
  EXPECT_TRUE(OnBuffBar(21104));
}

}  // namespace
}  // namespace vaelmoor::test
