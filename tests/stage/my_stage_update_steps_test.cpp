// The wall monsters of the event maps, the seance card's automatic use and the escape wait.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/notice_lines.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "platform/clock.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_frame.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"
#include "support/card_album_port_fake.h"
#include "support/notice_lines_record.h"
#include "support/recording_sound_player.h"
#include "support/stage_skill_port_fake.h"

namespace vaelmoor::test {
namespace {

// Places wall monsters in the global pool and a player at a chosen x, then checks where the two
// wall steps leave the player. A step acts only for its own themes on stage 3, with its event
// state at 3 and a living wall whose x the player has passed.
class WallTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    stage_->LocalPlayer = &player_;
    // Both states are set to the value at which walls hold, so a test has to change one only to
    // see a wall let go.
    stage_->Events().EventStateA = 3;
    stage_->Events().EventStateB = 3;
  }
  void TearDown() override {
    // The stage must let go of player_, a member of this fixture, before the player is destroyed.
    stage_->LocalPlayer = nullptr;
    StageTest::TearDown();
  }
  // Fills one pool entry and returns it for further changes. The type must fit the map, and the
  // server id selects which of the map's walls it is; motion 0 counts as alive.
  jObject_Monster& Wall(int32_t slot, int32_t type, int32_t server, int32_t motion = 0) {
    jObject_Monster& m = g_pProject->monsters[slot];
    m.inUse = 1;
    m.typeId = type;
    m.serverId = server;
    m.motion = motion;
    return m;
  }
  // Sets both positions, because a wall has to move the two together. The y of 480 gives the
  // checks a value that must not change.
  void Place(double x) {
    player_.SetPos(x, 480.0);
    player_.SetSpawnPosition(x, 480.0);
  }
  jObject_MyPlayer player_;
};

TEST_F(WallTest, APassedLivingWallPutsThePlayerBackOnItsMapsOnly) {
  struct Case {
    int32_t theme;
    bool step_b;
    int32_t type;
    int32_t server;
    double x;
    double expected;
  } cases[] = {
      {1103, false, 1060009, 0, 1400.5, 1380},  // A, first map
      {1103, false, 1060009, 0, 1400.0, 1400},  // not above the wall's x
      {1107, false, 1060010, 5, 3700, 3550},    // A, second map, last wall
      {1107, false, 1060010, 4, 2600, 2485},
      {1107, false, 1060009, 0, 1500, 1500},  // the first map's wall does not count here
      {1123, true, 1060009, 0, 1500, 1380},   // B, as (1103, 3)
      {1127, true, 1060010, 2, 1300, 1150},   // B, as (1107, 3)
      {1103, true, 1060009, 0, 1500, 1500},   // B does not hold A's maps
      {1123, false, 1060009, 0, 1500, 1500},  // nor A B's
  };
  // The first two cases pin the limit: the wall stands at 1400, so 1400.5 is put back to 1380,
  // while exactly 1400.0 is left alone.
  for (const Case& c : cases) {
    g_pProject->monsters[9].inUse = 0;
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = 3;
    Wall(9, c.type, c.server);
    Place(c.x);
    if (c.step_b)
      HoldMonsterWallsB(*stage_);
    else
      HoldMonsterWallsA(*stage_);
    EXPECT_DOUBLE_EQ(player_.x, c.expected) << c.theme << " " << c.server;
    EXPECT_DOUBLE_EQ(player_.spawnX, c.expected) << "the second position follows";
    EXPECT_DOUBLE_EQ(player_.y, 480.0);
    EXPECT_DOUBLE_EQ(player_.spawnY, 480.0);
  }
}

TEST_F(WallTest, TheFirstLivingWallInPoolOrderDecides) {
  GetStageState().CurrentTheme = 1107;
  GetStageState().CurrentStage = 3;
  Wall(2, 1060010, 3);  // x 1900: not passed at 1300
  Wall(5, 1060010, 1);  // x 300: passed
  Wall(8, 1060010, 2);  // x 1250: passed too, but later in the pool
  Place(1300);
  HoldMonsterWallsA(*stage_);
  // Slot 2 is skipped because 1300 is below 1900, and slot 5 then puts the player at 250. Had the
  // nearest wall counted, slot 8 would have given 1150.
  EXPECT_DOUBLE_EQ(player_.x, 250.0);
}

TEST_F(WallTest, DeadWallsOtherStatesAndOtherStagesHoldNothing) {
  GetStageState().CurrentTheme = 1103;
  GetStageState().CurrentStage = 3;
  // Motions 4 and 10 both count as dead, so the player can stand beyond the wall at 1500.
  for (int32_t motion : {4, 10}) {
    Wall(0, 1060009, 0, motion);
    Place(1500);
    HoldMonsterWallsA(*stage_);
    EXPECT_DOUBLE_EQ(player_.x, 1500.0) << "motion " << motion;
  }
  Wall(0, 1060009, 0).inUse = 0;
  HoldMonsterWallsA(*stage_);
  EXPECT_DOUBLE_EQ(player_.x, 1500.0) << "a free pool entry";
  // The wall lives again, so from here only the event state, the stage or the absent player can
  // keep it from holding.
  Wall(0, 1060009, 0);
  stage_->Events().EventStateA = 2;
  HoldMonsterWallsA(*stage_);
  EXPECT_DOUBLE_EQ(player_.x, 1500.0) << "event state 2";
  stage_->Events().EventStateA = 3;
  GetStageState().CurrentStage = 4;
  HoldMonsterWallsA(*stage_);
  EXPECT_DOUBLE_EQ(player_.x, 1500.0) << "stage 4";
  GetStageState().CurrentStage = 3;
  stage_->LocalPlayer = nullptr;
  HoldMonsterWallsA(*stage_);
  stage_->LocalPlayer = &player_;
  // The same setup with the player back does move it to 1380, which shows that the call before did
  // nothing only for want of a player.
  HoldMonsterWallsA(*stage_);
  EXPECT_DOUBLE_EQ(player_.x, 1380.0);
}

// Runs the automatic use of the card against fakes for the album, the skill call and the sound.
// The fakes record what they are asked, so a test can check both the calls and their order.
class SeanceAutoUseTest : public StageTest {
 protected:
  static constexpr std::string_view kCardSound = "sound/Ui_Effect/GI_UI_ETC.wav";
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    SetCardAlbumPort(&album_);
    album_.enabled = true;
    GUIManager.dialogList.RemoveAll();
    g_pMyInfoState = info_.get();
    // With the switch on, the album enabled and theme 5, every gate is open. The tests then close
    // the ones they are about.
    stage_->Chat().SeanceCardAutoUse = 1;
    stage_->Frame().OwnSeanceSkillIndex = 14;
    GetStageState().CurrentTheme = 5;
  }
  void TearDown() override {
    // Drops the address of the dialog that the trade test adds, so that no later test finds it in
    // the global list.
    GUIManager.dialogList.RemoveAll();
    g_pMyInfoState = nullptr;
    ResetGuiState();
    StageTest::TearDown();
  }
  StringTableFixture texts_{{1034026, 1042022}};
  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  CardAlbumPortFake album_;
  StageSkillPortFake skills_;
  RecordingSoundPlayer sound_{{kCardSound}};
};

TEST_F(SeanceAutoUseTest, TheCardSkillIsUsedOnceWithItsSound) {
  AutoUseSeanceCard(*stage_);
  ASSERT_EQ(skills_.used.size(), 1u);
  // The 14 is the OwnSeanceSkillIndex from SetUp.
  EXPECT_EQ(skills_.used[0], (std::array<int32_t, 3>{0, 14, 1}));
  EXPECT_EQ(album_.steps, (std::vector<std::string>{"card 1", "applied", "buttons"}));
  ASSERT_EQ(sound_.Started().size(), 1u);
  EXPECT_EQ(sound_.Started()[0].id, 534);
  EXPECT_EQ(sound_.Started()[0].path, kCardSound);
  // The first use marked the album as applied, and that mark is what stops this second call.
  AutoUseSeanceCard(*stage_);
  EXPECT_EQ(skills_.used.size(), 1u) << "applied: not again";
  EXPECT_TRUE(NoticeRecords().empty());
}

TEST_F(SeanceAutoUseTest, WithoutACardTheWhiteNoticeComesEveryFrame) {
  // A card of -1 means there is none. The album is then not marked as applied, so nothing stops
  // the notice from coming again on the next call.
  album_.card = -1;
  AutoUseSeanceCard(*stage_);
  AutoUseSeanceCard(*stage_);
  const auto notices = NoticeRecords();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[1].text, u"T1034026");
  EXPECT_EQ(notices[1].r + notices[1].g + notices[1].b, 3 * 255);
  EXPECT_EQ(notices[1].life, 1600);
  EXPECT_TRUE(skills_.used.empty());
  EXPECT_FALSE(album_.applied);
}

TEST_F(SeanceAutoUseTest, ATradeWritesToTheTradeWindowAndTheGatesStopEarly) {
  CGUIDialog trade;
  trade.id = kTradeDialogId;
  trade.AddListBox(kTradeChatList, 0, 0, 200, 100, nullptr, 0, 0, nullptr);
  GUIManager.dialogList.Add(&trade);
  // In a trade the refusal goes to the trade window's chat list in red, and the card is not used.
  info_->Trade().tradeMode = 1;
  AutoUseSeanceCard(*stage_);
  auto* lines = dynamic_cast<CGUIListBox*>(trade.GetControl(kTradeChatList, 9));
  ASSERT_NE(lines, nullptr);
  ASSERT_EQ(lines->items.GetSize(), 1);
  EXPECT_EQ(std::u16string(lines->items.GetAt(0)->text), u"T1042022");
  EXPECT_EQ(lines->items.GetAt(0)->colour, 0xFFFF0000u);
  EXPECT_TRUE(skills_.used.empty());
  // The trade has to end first, or it could be the reason that the card is not used in the cases
  // below.
  info_->Trade().tradeMode = 0;

  struct Gate {
    const char* what;
    uint8_t on;
    bool applied;
    bool enabled;
    int32_t theme;
  } gates[] = {{"switch off", 0, false, true, 5},
               {"applied", 1, true, true, 5},
               {"album off", 1, false, false, 5},
               {"theme 101", 1, false, true, 101},
               {"theme 0", 1, false, true, 0}};
  // Each row closes a single gate and leaves the others open, so a failure points to that gate.
  // Themes 0 and 101 are refused, whereas 5 passes.
  for (const Gate& g : gates) {
    stage_->Chat().SeanceCardAutoUse = g.on;
    album_.applied = g.applied;
    album_.enabled = g.enabled;
    GetStageState().CurrentTheme = g.theme;
    AutoUseSeanceCard(*stage_);
    EXPECT_TRUE(skills_.used.empty()) << g.what;
    EXPECT_TRUE(sound_.Started().empty()) << g.what;
  }
}

// Drives the wait one step per call under a fixed clock. BeginEscapeWait sets it up,
// TickEscapeWait counts it down and finishes it, and ClearEscapeWait ends it at once.
class EscapeWaitTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    ResetSystemMessageState();
    SetTestClock(7000, LocalTime{});
    stage_->LocalPlayer = &player_;
    // The fractions make rounding to tenths visible: x reads back as 400.3 and y as 300.0.
    player_.SetPos(400.26, 300.04);
  }
  void TearDown() override {
    stage_->LocalPlayer = nullptr;
    ClearTestClock();
    ResetSystemMessageState();
    ResetGuiState();
    StageTest::TearDown();
  }
  StringTableFixture texts_{{1015459}};
  jObject_MyPlayer player_;
};

TEST_F(EscapeWaitTest, TheWaitStopsThePlayerForTwoHundredStepsThenLiftsItTenUnits) {
  // Each field starts with a value that differs from its reset value, so a reset that is left out
  // shows up below.
  player_.moveSpeed = 4.0f;
  player_.speed = -3.0f;
  player_.m_airState = 2;
  player_.m_actionStep = 3;
  player_.active = 0;
  player_.SetLinkedId(2, 17);
  player_.SetTimer(55);
  BeginEscapeWait(*stage_);
  EXPECT_EQ(stage_->Frame().EscapeWaitActive, 1);
  EXPECT_EQ(stage_->Frame().EscapeWaitTimer, 200);
  EXPECT_EQ(stage_->Frame().EscapeStartX, 400);
  EXPECT_EQ(stage_->Frame().EscapeStartY, 300);
  const auto shown = RecentSystemMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, u"T1015459");
  EXPECT_EQ(shown[0].kind, 19042);
  EXPECT_FLOAT_EQ(player_.moveSpeed, 0.0f);
  EXPECT_FLOAT_EQ(player_.speed, 0.0f);
  EXPECT_EQ(player_.m_airState, 0);
  EXPECT_EQ(player_.m_actionStep, 0);
  EXPECT_EQ(player_.active, 1);
  EXPECT_EQ(player_.m_targetIds[2], -1) << "65535";
  EXPECT_EQ(player_.m_stopTime, 7000u);
  EXPECT_EQ(player_.GetTimer(), 0);

  // The box is set up by hand as the visible notice of kind 19042, so that the finish has
  // something to hide and a kind to set back to -1.
  SystemMessageDialog.visible = 1;
  CurrentMessageBoxKind = 19042;
  player_.SetPos(400.26, 300.04);
  // Counting from 1 to below 200 makes 199 calls, which leaves the wait one step short of its end.
  for (int32_t step = 1; step < 200; ++step) TickEscapeWait(*stage_);
  EXPECT_EQ(stage_->Frame().EscapeWaitActive, 1) << "199 steps";
  EXPECT_DOUBLE_EQ(player_.y, 300.0);
  TickEscapeWait(*stage_);
  EXPECT_EQ(stage_->Frame().EscapeWaitActive, 0);
  EXPECT_EQ(stage_->Frame().EscapeWaitTimer, 0);
  EXPECT_EQ(stage_->Frame().EscapeStartX, 0);
  EXPECT_EQ(stage_->Frame().EscapeStartY, 0);
  EXPECT_DOUBLE_EQ(player_.x, 400.3);
  // Up is towards smaller y, so the lift of ten takes 300.0 to 290.0.
  EXPECT_DOUBLE_EQ(player_.y, 290.0);
  EXPECT_EQ(SystemMessageDialog.visible, 0) << "the notice goes away";
  EXPECT_EQ(CurrentMessageBoxKind, -1);
  TickEscapeWait(*stage_);
  EXPECT_DOUBLE_EQ(player_.y, 290.0) << "over: no second lift";
}

TEST_F(EscapeWaitTest, WithoutThePlayerNothingStartsAndAHiddenBoxKeepsItsKind) {
  stage_->LocalPlayer = nullptr;
  BeginEscapeWait(*stage_);
  EXPECT_EQ(stage_->Frame().EscapeWaitActive, 0);
  EXPECT_TRUE(RecentSystemMessages().empty());

  stage_->Frame().EscapeWaitActive = 1;
  // A timer of 1 puts the wait on its last step, so this one tick reaches the finish. Without a
  // player the wait stays active.
  stage_->Frame().EscapeWaitTimer = 1;
  TickEscapeWait(*stage_);
  EXPECT_EQ(stage_->Frame().EscapeWaitActive, 1) << "the finish needs the player";

  stage_->LocalPlayer = &player_;
  // The kind belongs to some other message; with the box hidden, ending the wait must not reset
  // it.
  CurrentMessageBoxKind = 555;
  SystemMessageDialog.visible = 0;
  ClearEscapeWait(*stage_);
  EXPECT_EQ(stage_->Frame().EscapeWaitActive, 0);
  EXPECT_EQ(CurrentMessageBoxKind, 555);
}

}  // namespace
}  // namespace vaelmoor::test
