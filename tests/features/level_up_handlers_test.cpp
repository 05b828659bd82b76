// The level-up with its effects and beginner windows, the best-times list, the server's
// acknowledgement and the battle value.
#include "features/field_handlers/level_up_handlers.h"

#include <gtest/gtest.h>

#include <vector>

#include "../stage/stage_link_fixture.h"
#include "core/app_globals.h"
#include "features/events/gt_event.h"
#include "features/features_state.h"
#include "features/features_wiring.h"
#include "field/own_state_stage_port.h"
#include "field/stage_messages_port.h"
#include "gui/character_window_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/npc_dialog_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/quest_timer_ids.h"
#include "objects/effect_object.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/return_to_select_port.h"
#include "stage/stage_frame_dialog_port.h"
#include "stage/stage_state.h"
#include "state/own_character.h"
#include "ui/events/leave_stage_port.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Used both as MyCharacterId and as the server id of player_, so that a message with this id
// counts as the own level-up.
constexpr int32_t kOwnId = 500;

// Feeds level-up and stage messages to their handlers and checks the player slots, effects,
// notices and dialogs they change. Some tests call the handler directly; others run
// InstallFeatures first and go through the ports, which also proves the wiring. The own level-up
// only leaves a pending guide request with a frame count, and the beginner windows open later from
// the frame update, so those tests must either run the frames or call ShowBeginnerWindows
// themselves.
class LevelUpHandlersTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    ResetFeaturesState();
    MyCharacterId = kOwnId;
    player_.inUse = 1;
    player_.SetServerId(kOwnId);
    // Holds the part for the level-up light, effect 2105. The pack below holds 178, the extra
    // effect of the top level.
    LoadPartPack(40, "data/obj/effect/normal", {2105});
    LoadPartPack(47, "data/OBJ/effect/other", {178});
  }
  void TearDown() override {
    SetStageFrameDialogPort(nullptr);
    SetReturnToSelectPort(nullptr);
    SetLeaveStagePort(nullptr);
    // The account level is a global that decides whether game master notices appear, so a value
    // left over would change the notice counts of later tests.
    AccountLevel = 0;
    ResetFeaturesState();
    StageLinkTest::TearDown();
  }
  // Builds the message with the character's id at byte 12 and the new level in the single byte at
  // 16.
  static FieldMsg93 LevelUp(int32_t id, uint8_t level) {
    FieldMsg93 m;
    m.Init();
    m.SetU32(12, static_cast<uint32_t>(id));
    m.SetU8(16, level);
    return m;
  }
  static std::vector<jObject_Effect*> Effects(int32_t kind) {
    std::vector<jObject_Effect*> found;
    // The pool keeps its unused entries, so inUse is checked before the kind; an old typeId in a
    // free entry must not count.
    for (jObject_Effect& e : g_pProject->effects)
      if (e.inUse != 0 && e.typeId == kind) found.push_back(&e);
    return found;
  }
  static jObject_Player& Place(int32_t slot, int32_t id) {
    jObject_Player& p = g_pProject->players[slot];
    p.inUse = 1;
    p.serverId = id;
    p.SetPos(200, 300);
    return p;
  }
  // The status window 10000 with its four hint statics and the skill window 12000.
  void AddBeginnerWindows() {
    // The helper uses ASSERT, which leaves only the helper itself on failure. Callers wrap it in
    // ASSERT_NO_FATAL_FAILURE so that the test stops too.
    AddDialog(kSkillDialogId);
    CGUIDialog& status = AddDialog(kCharacterDialogId);
    for (uint32_t id = kCharacterFirstStatTip; id <= kCharacterFourthStatTip; ++id) {
      CGUIStatic* hint = nullptr;
      ASSERT_TRUE(status.AddStatic(id, 0, 0, nullptr, 0, 0, &hint));
      // The hints start visible, so that finding them at 0 later shows that opening the windows
      // hid them.
      hint->visible = 1;
    }
  }
};

TEST_F(LevelUpHandlersTest, TheTopLevelAddsTheChangeLightAndTheFireworks) {
  OnLevelUp(*stage_, LevelUp(kOwnId, 194));
  EXPECT_EQ(player_.m_marks.level, 194);
  EXPECT_EQ(Effects(178).size(), 1u);
  const auto lights = Effects(2105);
  ASSERT_EQ(lights.size(), 1u);
  EXPECT_EQ(lights[0]->growing, 1);
  EXPECT_FLOAT_EQ(lights[0]->scaleStep, 0.01f);
  EXPECT_EQ(lights[0]->fading, 0) << "the level-up light itself does not fade";
  EXPECT_EQ(stage_->OverlaysData().BigHitActive, 1);
  EXPECT_EQ(stage_->OverlaysData().BigHitTimer, 240);
  EXPECT_EQ(stage_->Notices().LevelUpGuidePending, 1);
  EXPECT_EQ(stage_->Notices().LevelUpGuideFrames, 120);
  EXPECT_EQ(GetStageState().LevelTenHint, 0);
}

TEST_F(LevelUpHandlersTest, TheBeginnerRequestWaitsByTheNewLevel) {
  struct Case {
    uint8_t level;
    int32_t frames;
    uint8_t hint;
  } cases[] = {{5, 120, 0}, {10, 400, 1}, {11, 120, 0}};
  // Only level 10 waits 400 frames and sets the hint; its neighbours 5 and 11 wait 120 and leave
  // it at 0. The hint is cleared before each case, so the 1 from level 10 cannot be read again for
  // level 11.
  for (const Case& c : cases) {
    GetStageState().LevelTenHint = 0;
    OnLevelUp(*stage_, LevelUp(kOwnId, c.level));
    EXPECT_EQ(stage_->Notices().LevelUpGuideFrames, c.frames) << int{c.level};
    EXPECT_EQ(GetStageState().LevelTenHint, c.hint) << int{c.level};
    EXPECT_EQ(Effects(178).size(), 0u);
    EXPECT_EQ(stage_->OverlaysData().BigHitActive, 0);
  }
}

TEST_F(LevelUpHandlersTest, ALevelTenShowsTheBeginnerWindowsFourHundredFramesLater) {
  InstallFeatures();
  ASSERT_NO_FATAL_FAILURE(AddBeginnerWindows());
  AddDialog(55555, true);  // the last dialog of the list loses the focus
  // Focus is given by hand so that its loss to the status window can be seen.
  FindDialog(55555)->focus = 1;
  // The level of the character record is set apart from the message, because the beginner windows
  // are allowed or refused by this record's level.
  info_->Character().level = 10;
  OnLevelUp(*stage_, LevelUp(kOwnId, 10));
  // The wait is exact: after 399 updates the skill window is still shut, and the 400th opens both
  // windows.
  for (int frame = 0; frame < 399; ++frame) UpdateAfterWorldScene(*stage_);
  EXPECT_FALSE(IsDialogVisible(kSkillDialogId)) << "one frame early";
  UpdateAfterWorldScene(*stage_);
  CGUIDialog* skills = FindDialog(kSkillDialogId);
  CGUIDialog* status = FindDialog(kCharacterDialogId);
  EXPECT_TRUE(skills->visible);
  EXPECT_EQ(std::pair(skills->x, skills->y), std::pair(204, 50));
  EXPECT_TRUE(status->visible);
  EXPECT_EQ(std::pair(status->x, status->y), std::pair(0, 50));
  EXPECT_EQ(status->focus, 1);
  EXPECT_EQ(FindDialog(55555)->focus, 0);
  for (uint32_t id = kCharacterFirstStatTip; id <= kCharacterFourthStatTip; ++id)
    EXPECT_EQ(status->GetControlById(id)->visible, 0) << id;
  EXPECT_EQ(stage_->Notices().LevelUpGuidePending, 0);
}

TEST_F(LevelUpHandlersTest, TheBeginnerWindowsStayShutOutsideTheirLevelsOrMap) {
  // Levels 2 and 11 lie outside the range in which the windows open, while 3 and, in the test
  // above, 10 lie inside it. Stage 96 keeps both shut at a fitting level. A soul form holds back
  // only the skill window, and the last row is the plain case with both open.
  struct Case {
    int32_t level, theme, stage;
    uint8_t soul;
    bool skills, status;
  } cases[] = {{2, 1, 20, 0, false, false},
               {11, 1, 20, 0, false, false},
               {3, 1, 96, 0, false, false},
               {3, 1, 20, 1, false, true},
               {3, 1, 20, 0, true, true}};
  for (const Case& c : cases) {
    // Drops the dialogs of the case before, so that each case starts with fresh windows and not
    // with ones already opened.
    owned_.Clear();
    ASSERT_NO_FATAL_FAILURE(AddBeginnerWindows());
    info_->Character().level = static_cast<uint8_t>(c.level);
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = c.stage;
    player_.m_soulForm = c.soul;
    stage_->Notices().LevelUpGuidePending = 1;
    ShowBeginnerWindows(*stage_);
    EXPECT_EQ(IsDialogVisible(kSkillDialogId), c.skills) << c.level << " " << c.stage;
    EXPECT_EQ(IsDialogVisible(kCharacterDialogId), c.status) << c.level << " " << c.stage;
    // The request is used up even when no window opens; otherwise it would stay pending after a
    // refusal.
    EXPECT_EQ(stage_->Notices().LevelUpGuidePending, 0);
  }
}

TEST_F(LevelUpHandlersTest, AnotherCharactersLevelUpReachesEverySlotWithItsId) {
  jObject_Player& first = Place(3, 77);
  // A second slot with the same id 77: the handler must not stop at the first match. Both slots
  // take level 42 and each gets its own light, while the slot with id 78 keeps level 0.
  jObject_Player& second = Place(9, 77);
  jObject_Player& other = Place(4, 78);
  OnLevelUp(*stage_, LevelUp(77, 42));
  EXPECT_EQ(first.m_marks.level, 42);
  EXPECT_EQ(second.m_marks.level, 42);
  EXPECT_EQ(other.m_marks.level, 0);
  const auto lights = Effects(2105);
  ASSERT_EQ(lights.size(), 2u);
  for (const jObject_Effect* light : lights) {
    EXPECT_EQ(light->serverId, 77);
    EXPECT_EQ(light->growing, 1);
    EXPECT_FLOAT_EQ(light->scaleStep, 0.01f);
  }
  EXPECT_EQ(stage_->Notices().LevelUpGuidePending, 0) << "only the own level-up asks for it";
}

// On the gt event's battle maps, while the event runs, only the own group's players take the
// level; elsewhere, or with the event stopped, every slot with the id does.
TEST_F(LevelUpHandlersTest, OnTheEventBattleMapsOnlyTheOwnGroupsPlayersLevelUp) {
  // The own group is read from m_nMapRole and that of the others from m_eventRole. With 1 here,
  // the player with event role 1 is in the own group and the one with 2 is not.
  player_.m_nMapRole = 1;
  jObject_Player& same = Place(3, 77);
  same.m_eventRole = 1;
  jObject_Player& rival = Place(9, 77);
  rival.m_eventRole = 2;
  struct Case {
    int32_t theme, stage;
    uint8_t running;
    bool rival_levels;
  };
  // Theme 105 with stage 12 is a battle map, where the rival is left out only while the event
  // runs. Stage 21 of the same theme and map 1/1 are not, so the rival levels there even with the
  // event running.
  const Case cases[] = {
      {105, 12, 1, false}, {105, 12, 0, true}, {105, 21, 1, true}, {1, 1, 1, true}};
  uint8_t level = 20;
  for (const Case& c : cases) {
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = c.stage;
    GetGtEvent().Running = c.running;
    // Each case sends a level not used before, 21 to 24, so a level kept from an earlier case
    // cannot pass for the new one.
    ++level;
    OnLevelUp(*stage_, LevelUp(77, level));
    EXPECT_EQ(same.m_marks.level, level) << c.theme << "/" << c.stage;
    EXPECT_EQ(rival.m_marks.level == level, c.rival_levels) << c.theme << "/" << c.stage;
  }
  GetGtEvent().Running = 0;
}

TEST_F(LevelUpHandlersTest, NothingHappensWithoutTheMapViewAndThePetWindowCloses) {
  CGUIDialog& pet = AddDialog(kAllStateDownDialogId, true);
  OnLevelUp(*stage_, LevelUp(kOwnId, 12));
  EXPECT_EQ(pet.visible, 0);
  // The first level-up left the request pending; it is cleared so that the 0 checked at the end
  // speaks for the second call alone.
  stage_->Notices().LevelUpGuidePending = 0;
  // The view is moved out just for the one call and put back before the checks. Level 13 is then
  // ignored and the player stays at 12.
  auto view = std::move(g_pProject->mapView);
  OnLevelUp(*stage_, LevelUp(kOwnId, 13));
  g_pProject->mapView = std::move(view);
  EXPECT_EQ(player_.m_marks.level, 12);
  EXPECT_EQ(stage_->Notices().LevelUpGuidePending, 0);
}

TEST_F(LevelUpHandlersTest, TheLevelUpMessageArrivesThroughTheOwnStatePort) {
  InstallFeatures();
  const FieldMsg93 m = LevelUp(kOwnId, 7);
  // Goes through the port that InstallFeatures sets, not straight to the handler, so a missing
  // connection between them would show here.
  GetOwnStateStagePort().OnLevelUp(m);
  EXPECT_EQ(player_.m_marks.level, 7);
  EXPECT_EQ(stage_->Notices().LevelUpGuidePending, 1);
}

TEST_F(LevelUpHandlersTest, BestTimesListTenRowsWithTheirTimes) {
  InstallFeatures();
  StringTableFixture format{{1140323}};
  CGUIDialog& window = AddDialog(kRunListDialogId, false);
  CGUIListControl* list = nullptr;
  ASSERT_TRUE(window.AddListControl(kRunListRows, 0, 0, 200, 200, 2, nullptr, 0, 0, &list));
  // A fixed control survives the clearing of the window, so the list stays and is only made
  // visible again. The stale button added below is not fixed and must disappear.
  list->fixed = 1;
  list->visible = 0;
  CGUIButton* stale = nullptr;
  ASSERT_TRUE(window.AddButton(49099, 0, 0, nullptr, 0, 0, &stale));
  CGUIDialog& other = AddDialog(kNpcDialogId, true);
  FieldMsg450 m;
  m.Init();
  // The names are ten fields of 20 bytes from byte 12, which puts the first time at 12 + 200 =
  // 212. The times follow as 4-byte frame counts in the same order.
  std::memcpy(m.data() + 12, "Ada", 3);
  std::memcpy(m.data() + 12 + 20, "Bo", 2);
  std::memset(m.data() + 12 + 40, 'z', 20);  // no terminator: bounded by its 20 bytes
  m.SetU32(212, 3721);
  m.SetU32(216, 39);
  m.SetU32(220, 4800);
  GetStageMessagesPort().OnStageMessage(450, m.data(), FieldMsg450::kBytes);

  EXPECT_EQ(other.visible, 0);
  // Ten rows appear though only three names were filled in: empty entries keep their row.
  ASSERT_EQ(list->GetRowCount(), 10);
  EXPECT_EQ(list->GetRow(0)->cells[0], u"Ada");
  EXPECT_EQ(list->GetRow(1)->cells[0], u"Bo");
  EXPECT_EQ(list->GetRow(2)->cells[0], std::u16string(20, u'z'));
  // The times count 40 frames to the second, so 2400 to the minute. From 3721, one minute leaves
  // 1321 frames, which is 33 seconds and 1 frame; that frame counts 2.5 hundredths. The 4800 of
  // the third row gives exactly 2 minutes.
  EXPECT_EQ(list->GetRow(0)->cells[1], FormatW(StringText(1140323), 1, 33, 2.5));
  EXPECT_TRUE(list->GetRow(1)->cells[1].empty()) << "39 frames is under a second";
  EXPECT_EQ(list->GetRow(2)->cells[1], FormatW(StringText(1140323), 2, 0, 0.0));
  EXPECT_TRUE(window.visible);
  EXPECT_EQ(window.focus, 1);
  EXPECT_EQ(list->visible, 1);
  EXPECT_EQ(window.GetControlById(49099), nullptr) << "the non-fixed controls go";
  EXPECT_NE(window.GetControlById(kRunListCloseButton), nullptr);
}

TEST_F(LevelUpHandlersTest, TheAcknowledgementStartsTheLockAndAFailureTellsOnlyGameMasters) {
  InstallFeatures();
  // A fixed clock lets the lock's start be compared with an exact 5000.
  SetTestClock(5000, LocalTime{});
  jObject watcher;
  watcher.SetVisible(1);
  stage_->Frame().StageEffectAObject = &watcher;
  // A step other than 0, so that the check below shows the acknowledgement starting the lock from
  // its beginning.
  stage_->Frame().AckLockStep = 9;
  FieldMsg717 m;
  m.Init();
  m.SetU8(12, 1);
  GetStageMessagesPort().OnStageMessage(717, m.data(), FieldMsg717::kBytes);
  EXPECT_EQ(stage_->Frame().AckLockActive, 1);
  EXPECT_EQ(stage_->Frame().AckLockStep, 0);
  EXPECT_EQ(stage_->Frame().AckLockStart, 5000u);
  EXPECT_EQ(watcher.visible, 0);
  // The frame must not keep a pointer to the local watcher, and the failure messages below are
  // sent without one.
  stage_->Frame().StageEffectAObject = nullptr;

  m.SetU8(12, 0);
  // The same failure is sent at account level 0, which gets no line, and at 2, which gets one. The
  // text checked after the loop is the one from level 2.
  for (int32_t level : {0, 2}) {
    MainNoticeLines.count = 0;
    AccountLevel = level;
    GetStageMessagesPort().OnStageMessage(717, m.data(), FieldMsg717::kBytes);
    EXPECT_EQ(MainNoticeLines.count, level == 0 ? 0 : 1) << level;
  }
  EXPECT_EQ(std::u16string(MainNoticeLines.texts[0]), u"[GM]ServerAck Fail!");
  ClearTestClock();
}

TEST_F(LevelUpHandlersTest, TheBattleValueWaitsForARunningMatchAndTellsGameMasters) {
  InstallFeatures();
  StringTableFixture text{{1060006}};
  AccountLevel = 3;
  FieldMsg718 m;
  m.Init();
  m.SetU8(12, 6);
  // Four stages of theme 10, each with no match running: the 6 in the message is not taken over,
  // yet the notice still appears because the account level is 3.
  for (int32_t stage : {30, 31, 38, 39}) {
    MainNoticeLines.count = 0;
    // Value and notice count are cleared for each stage, so every pass is judged by its own
    // message.
    GetFeaturesState().BattleValue = 0;
    GetStageState().CurrentTheme = 10;
    GetStageState().CurrentStage = stage;
    GetStageMessagesPort().OnStageMessage(718, m.data(), FieldMsg718::kBytes);
    EXPECT_EQ(GetFeaturesState().BattleValue, 0) << "no match runs: " << stage;
    ASSERT_EQ(MainNoticeLines.count, 1) << stage;
    EXPECT_EQ(std::u16string(MainNoticeLines.texts[0]), u"T1060006");
  }
}

}  // namespace
}  // namespace vaelmoor::test
