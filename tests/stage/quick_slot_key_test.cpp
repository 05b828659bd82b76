/*
 * Checks what key presses do on the stage: which quick-slot cell an action means, what kind of
 * content an id stands for, and how far the key pass gets before a rule stops it. The first two
 * tests call the lookups directly. The others go through Press, which polls the headless input and
 * then runs ProcessStageKeys on the fixture's stage and player. The outcome is read from the port
 * fakes, the stage's actions and the player. The pass works in steps and an earlier one can end
 * it, so many tests press a slot key and an arrow together to see which still acts.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "device/input_layer.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/shop_window_ids.h"
#include "objects/my_player_object.h"
#include "platform/input_devices.h"
#include "platform/input_keys.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/quick_slot_key.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_stats.h"
#include "state/own_trade.h"
#include "support/gate_stage_port_fake.h"
#include "support/notice_lines_record.h"
#include "support/quick_slots_port_fake.h"
#include "support/stage_frame_event_port_fake.h"
#include "support/stage_skill_port_fake.h"
#include "support/trade_port_fake.h"

namespace vaelmoor::test {
namespace {

TEST(QuickSlotKeyTest, ActionsNameTheirRowAndCell) {
  // Rows 0 to 2 are one run of actions from 14, six to a row: 25 is 11 past the start, so row 11 /
  // 6 = 1 and cell 11 % 6 = 5. Action 59 stands apart as cell 2 of row 3, and its neighbour 58
  // belongs to no cell. After a refused action both outputs still read -1.
  struct Case {
    int action;
    bool ok;
    int32_t row, cell;
  } cases[] = {{14, true, 0, 0},    {19, true, 0, 5},   {20, true, 1, 0}, {25, true, 1, 5},
               {26, true, 2, 0},    {31, true, 2, 5},   {59, true, 3, 2}, {13, false, -1, -1},
               {32, false, -1, -1}, {58, false, -1, -1}};
  for (const Case& c : cases) {
    int32_t row = -1, cell = -1;
    EXPECT_EQ(QuickSlotCellOf(c.action, row, cell), c.ok) << c.action;
    EXPECT_EQ(row, c.row) << c.action;
    EXPECT_EQ(cell, c.cell) << c.action;
  }
}

TEST(QuickSlotKeyTest, ContentIdsChooseTheKind) {
  // The rows sit on both sides of each limit. Ids up to 0 are empty, 1 to 90000 are skills, and
  // 7810000 to 7909999 are quick-use items. Anything else above 90000 is a plain item, both below
  // and above the quick-use range.
  struct Case {
    int32_t id;
    QuickSlotContent kind;
  } cases[] = {{-1, QuickSlotContent::kEmpty},         {0, QuickSlotContent::kEmpty},
               {1, QuickSlotContent::kSkill},          {90000, QuickSlotContent::kSkill},
               {90001, QuickSlotContent::kItem},       {7809999, QuickSlotContent::kItem},
               {7810000, QuickSlotContent::kQuickUse}, {7909999, QuickSlotContent::kQuickUse},
               {7910000, QuickSlotContent::kItem}};
  for (const Case& c : cases) EXPECT_EQ(QuickSlotContentOf(c.id), c.kind) << c.id;
}

// Puts a loaded player with hit points on an ordinary theme and fills two cells of the bar. Tests
// then take away one condition at a time, so a refused key can be put down to that condition.
class QuickSlotStageTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    SetGateStagePort(&gate_);  // over the stage's own, which InstallStage put in
    ResetGuiState();
    HeadlessInput::Reset();
    std::filesystem::create_directories("Data");  // the default key map: Z is action 14
    input_ = std::make_unique<cInputLayer>(false);
    input_->Setup();
    GetFieldServer().SetCloseNotice(false);
    info_->loaded = 1;
    info_->Stats().hp = 100;
    // The global only borrows the fixture's object; TearDown sets it back to null before info_ is
    // destroyed.
    g_pMyInfoState = info_.get();
    stage_->StageStarted = 1;
    LoadMap(1, 1);
    GetStageState().CurrentTheme = 1;      // theme 0 keeps the keys for the preview's practice
    slots_.banks[0][0] = {12, 1, 3};       // a skill in (0, 0)
    // A bank is one flat list with six cells to a row, so index 7 is 1 * 6 + 1.
    slots_.banks[0][7] = {7810000, 2, 9};  // a quick-use item in (1, 1)
  }
  void TearDown() override {
    g_pMyInfoState = nullptr;
    input_.reset();
    HeadlessInput::Reset();
    ResetGuiState();
    StageTest::TearDown();
  }
  // One poll with nothing held, then one holding exactly `keys`, then the key pass.
  void Press(std::initializer_list<uint8_t> keys) {
    // The empty poll first makes each key a new press. Without it a second Press of the same key
    // would look like a key still held down.
    PressOnly(*input_, keys);
    ProcessStageKeys(*stage_, &player_);
  }

  std::unique_ptr<cInputLayer> input_;
  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  jObject_MyPlayer player_;
  QuickSlotsPortFake slots_;
  StageSkillPortFake skills_;
  GateStagePortFake gate_;
};

TEST_F(QuickSlotStageTest, ZSwitchesToggledSkillsOffThenUsesTheSkillOfTheFirstCell) {
  Press({DIK_Z, DIK_RIGHT});
  EXPECT_EQ(gate_.skill_switches, std::vector<int32_t>{0});
  ASSERT_EQ(skills_.used.size(), 1u);
  // The 1 and the 3 are the second and third numbers that SetUp put into the cell, so the call
  // used that cell's content.
  EXPECT_EQ(skills_.used[0], (std::array<int32_t, 3>{1, 3, 0}));
  EXPECT_EQ(stage_->Actions().QuickSlotKey, 1);
}

TEST_F(QuickSlotStageTest, AnArrowDuringAChannelledSkillEndsTheFrame) {
  player_.SetSkillId(21104);
  player_.SetPos(100, 100);
  Press({DIK_RIGHT, DIK_Z});
  // Toggled skills are still switched off, once, before the pass stops; only the steps after that
  // are lost.
  EXPECT_EQ(gate_.skill_switches, std::vector<int32_t>{0});
  EXPECT_TRUE(skills_.used.empty()) << "no quick slot";
  EXPECT_EQ(player_.moveSpeed, 0.0f) << "no walk";
  // Without the channelled skill the same press walks on.
  player_.SetSkillId(0);
  Press({DIK_RIGHT});
  EXPECT_NE(player_.moveSpeed, 0.0f);
}

TEST_F(QuickSlotStageTest, NoSkillIsUsedFromAnEmptyCellWithoutHitPointsOrWhileRiding) {
  Press({DIK_X});  // cell (0, 1) is empty
  EXPECT_TRUE(skills_.used.empty());
  EXPECT_EQ(gate_.skill_switches.size(), 1u) << "the key still ends toggled skills";
  // Each obstacle is lifted before the next is set, and the last press uses the skill. That shows
  // the earlier refusals came from the hit points and the riding, not from the cell.
  info_->Stats().hp = 0;
  Press({DIK_Z});
  EXPECT_TRUE(skills_.used.empty());
  info_->Stats().hp = 100;
  player_.SetRiding(1);
  Press({DIK_Z});
  EXPECT_TRUE(skills_.used.empty());
  player_.SetRiding(0);
  Press({DIK_Z});
  EXPECT_EQ(skills_.used.size(), 1u);
}

// At 0 hit points the pass ends at the quick-slot step whether or not a slot key was pressed:
// no walk, no jump.
TEST_F(QuickSlotStageTest, AtZeroHitPointsNoLaterKeyMovesTheCharacter) {
  player_.SetPos(100, 100);
  // A negative value must act like 0. The row with 100 makes the same presses and does move, so
  // the test cannot pass just because the keys are dead.
  for (const auto& [hp, acts] : {std::pair{0, false}, {-5, false}, {100, true}}) {
    SCOPED_TRACE(hp);
    info_->Stats().hp = hp;
    // Speed and air state are cleared so that no row inherits movement from the one before.
    player_.moveSpeed = 0.0f;
    player_.m_airState = 0;
    Press({DIK_RIGHT});
    EXPECT_EQ(player_.moveSpeed != 0.0f, acts) << "walk";
    Press({});
    Press({DIK_UP});
    EXPECT_EQ(player_.GetActState() != 0, acts) << "jump";
  }
}

TEST_F(QuickSlotStageTest, SteeringTakesTheArrowsAndEndsThePass) {
  // While steering, the arrows give -2 or 2 on each axis instead of walking or jumping, and the
  // slot key pressed with them is ignored.
  player_.m_steeringMode = 1;
  player_.SetPos(100, 100);
  Press({DIK_LEFT, DIK_UP, DIK_Z});
  EXPECT_EQ(stage_->Actions().PlayerSteerX, -2);
  EXPECT_EQ(stage_->Actions().PlayerSteerY, -2);
  EXPECT_TRUE(skills_.used.empty());
  EXPECT_EQ(player_.moveSpeed, 0.0f);
  EXPECT_EQ(player_.GetActState(), 0) << "no jump";
  Press({DIK_RIGHT, DIK_DOWN});
  EXPECT_EQ(stage_->Actions().PlayerSteerX, 2);
  EXPECT_EQ(stage_->Actions().PlayerSteerY, 2);
  // The steering is set anew in each pass, so letting go brings both axes back to 0.
  Press({});
  EXPECT_EQ(stage_->Actions().PlayerSteerX, 0);
  EXPECT_EQ(stage_->Actions().PlayerSteerY, 0);
}

TEST_F(QuickSlotStageTest, StallsAndTheFreezeRefuseTheirKeysWithTheirNotices) {
  StringTableFixture texts{{1040012, 1120018, 1120051, 1010179, 1030030}};
  // Each row has one obstacle and one key. The notice can depend on the key as well: the second
  // stall answers the up arrow and the shift key with different texts.
  struct Case {
    const char* what;
    uint8_t key;
    const char16_t* notice;
  } cases[] = {{"stall state", DIK_RIGHT, u"T1040012"}, {"first stall", DIK_LEFT, u"T1120018"},
               {"second stall", DIK_UP, u"T1120051"},   {"second stall", DIK_LSHIFT, u"T1010179"},
               {"freeze", DIK_Z, u"T1030030"},          {"freeze", DIK_UP, u"T1030030"}};
  for (const Case& c : cases) {
    // Emptied for each row, so exactly one notice has to come from this press.
    MainNoticeLines.count = 0;
    const std::string what = c.what;
    // All four obstacles are written in each row, which also clears the one left by the row
    // before. Otherwise an earlier rule could answer in place of the one under test.
    info_->Trade().StallState = what == "stall state" ? 2 : 0;
    GetStageState().FishingStateA = what == "first stall" ? 1 : 0;
    GetStageState().FishingStateB = what == "second stall" ? 1 : 0;
    stage_->Actions().FreezeWordA = stage_->Actions().FreezeWordB = what == "freeze" ? 1 : 0;
    Press({c.key});
    const auto notices = NoticeRecords();
    ASSERT_EQ(notices.size(), 1u) << what;
    EXPECT_EQ(notices[0].text, c.notice) << what;
    EXPECT_EQ(player_.GetActState(), 0) << what;
  }
  EXPECT_TRUE(skills_.used.empty());
  EXPECT_TRUE(gate_.skill_switches.empty()) << "the pass ended before the interruption";
}

TEST_F(QuickSlotStageTest, ThePreviewUsesThreeKeysForItsPracticeSet) {
  // On theme 0 the three keys act for themselves: Z sets the run mode, X makes a basic attack and
  // C does the quick action. The filled first cell stays unused.
  GetStageState().CurrentTheme = 0;
  Press({DIK_Z});
  EXPECT_EQ(stage_->Actions().PreviewRunMode, 1);
  EXPECT_TRUE(skills_.used.empty()) << "the bar is not used";
  Press({DIK_X});
  EXPECT_EQ(player_.GetSkillStep(), 6);
  EXPECT_EQ(stage_->Actions().LastBasicAttack.motion, 1201);
  EXPECT_EQ(stage_->Actions().PlayerActionCode, 1);
  EXPECT_EQ(player_.m_hitCount, 1);

  // The quick action needs an idle player inside the map, below its top.
  stage_->Actions().PlayerActionCode = 0;
  // The attack above left the player in skill step 6 with action code 1. Both have to be cleared,
  // or the player would not be idle and C would be refused for that reason.
  player_.SetSkillStep(0);
  // Too near the top at 40, so C does nothing; the same key works at 100.
  player_.SetPos(100, 40);
  Press({DIK_C});
  EXPECT_EQ(stage_->Actions().PlayerActionCode, 0);
  player_.SetPos(100, 100);
  Press({DIK_C});
  EXPECT_EQ(stage_->Actions().PlayerActionCode, 3);
  EXPECT_EQ(player_.m_nUseSkillId, 3);
}

TEST_F(QuickSlotStageTest, TheTutorialNotesItsKeysAndATradeKeepsTheBar) {
  // At this step the Z key marks the first of the five flags and leaves the others at 0.
  stage_->Actions().TutorialStep = 21;
  Press({DIK_Z});
  EXPECT_EQ(stage_->Actions().TutorialFlags, (std::array<int32_t, 5>{1, 0, 0, 0, 0}));
  // Emptied so that the check after the trade sees only what the next press used.
  skills_.used.clear();

  StringTableFixture texts{{1042022}};
  CGUIDialog trade;
  trade.id = kTradeDialogId;
  CGUIListBox* list = nullptr;
  ASSERT_TRUE(trade.AddListBox(kTradeChatList, 0, 0, 200, 100, nullptr, 0, 0, &list));
  // The manager gets a pointer to a local dialog, so the list is emptied before the test ends. The
  // trade port points to a local as well and is reset for the same reason.
  GUIManager.dialogList.Add(&trade);
  TradePortFake running;
  running.in_progress = true;
  SetTradePort(&running);
  Press({DIK_Z});
  SetTradePort(nullptr);
  GUIManager.dialogList.RemoveAll();
  EXPECT_TRUE(skills_.used.empty());
  // The refusal is written as one red line into the trade's own chat list, not into the main
  // notice lines.
  ASSERT_EQ(list->GetItemCount(), 1);
  EXPECT_EQ(std::u16string(list->GetItem(0)->text), u"T1042022");
  EXPECT_EQ(list->GetItem(0)->colour, 0xFFFF0000u);
}

// On the special stage the guide hears of each quick-slot key with the cell's content; the
// keyboard quiz's map keeps the bar's items as the OX quiz's does, and the TraGr keep-still
// chord holds only on its field stages.
TEST_F(QuickSlotStageTest, TheSpecialStageHearsTheKeyAndTheQuizAndTraGrMapsKeepTheirRules) {
  StageFrameEventPortFake events;
  GetStageState().CurrentStage = 93;
  Press({DIK_Z});
  // The 12 is the id of the skill in the first cell. The notice comes on top of the normal use:
  // the skill count below goes up on this stage and on the next.
  EXPECT_EQ(events.calls, (std::vector<std::string>{"tutorial notify 6,12"}));
  EXPECT_EQ(skills_.used.size(), 1u);
  GetStageState().CurrentStage = 20;
  events.calls.clear();
  Press({DIK_Z});
  EXPECT_TRUE(events.calls.empty()) << "not the special stage";
  EXPECT_EQ(skills_.used.size(), 2u);

  // This id lies above the quick-use range, so QuickSlotContentOf makes it a plain item.
  slots_.banks[0][1] = {8000001, 3, 4};  // an item in (0, 1)
  player_.SetPos(100, 100);
  // The same two keys on two maps: on the first the pass goes on from the item to the arrow and
  // the player walks, on the second it stops at the item.
  for (const auto& [theme, stage, walks] : {std::tuple{1, 20, true}, {100, 43, false}}) {
    SCOPED_TRACE(theme);
    GetStageState().CurrentTheme = theme;
    GetStageState().CurrentStage = stage;
    player_.moveSpeed = 0.0f;
    Press({DIK_X, DIK_RIGHT});
    EXPECT_EQ(player_.moveSpeed != 0.0f, walks) << "the quiz map ends the pass at the item";
  }
  // Control with Z is held back on stage 5 but uses the skill on stage 1 of the same theme, so the
  // theme alone does not decide.
  GetStageState().CurrentTheme = 106;
  for (const auto& [stage, used] : {std::pair{5, false}, {1, true}}) {
    SCOPED_TRACE(stage);
    GetStageState().CurrentStage = stage;
    // The list of used skills keeps growing through the test, so only its growth in this press
    // counts.
    const size_t before = skills_.used.size();
    Press({DIK_LCONTROL, DIK_Z});
    EXPECT_EQ(skills_.used.size() > before, used);
  }
}

}  // namespace
}  // namespace vaelmoor::test
