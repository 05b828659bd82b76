#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "../field/field_test_support.h"
#include "core/chapter_machine.h"
#include "device/input_layer.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/gamedata_state.h"
#include "gui/gui_button.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/system_message.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "platform/input_devices.h"
#include "platform/input_keys.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/state_test_items.h"
#include "support/loopback_server.h"
#include "support/notice_lines_record.h"
#include "support/quick_slots_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

// The stage's portals against an in-process field server on 127.0.0.1.
class PortalTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    HeadlessInput::Reset();
    std::filesystem::create_directories("Data");  // the key map (Space is action 9) lives there
    input_ = std::make_unique<cInputLayer>(false);
    input_->Setup();
    ASSERT_NO_FATAL_FAILURE(LinkFieldServer(server_));
    MyCharacterId = 9;
    info_->loaded = 1;
    g_pMyInfoState = info_.get();
    stage_->StageStarted = 1;
    LoadMap(1, 1);
    At(1, 1);
    player_.SetPos(100, 100);
  }
  void TearDown() override {
    g_pMyInfoState = nullptr;
    ResetGameDataState();
    input_.reset();
    HeadlessInput::Reset();
    ResetGuiState();
    StageTest::TearDown();
  }
  static void At(int32_t theme, int32_t stage) {
    GetStageState().CurrentTheme = theme;
    GetStageState().CurrentStage = stage;
  }
  // One portal around the player leading to (theme, stage) at (300, 200).
  static void Portal(int32_t theme, int32_t stage) {
    WarpRecord warp;
    warp.area = Rect{80, 60, 100, 120};  // the player stands on its right edge
    warp.targetTheme = theme;
    warp.targetStage = stage;
    warp.targetX = 300;
    warp.targetY = 200;
    g_pProject->warps = {warp};
    g_pProject->warpCount = 1;
  }
  void PressDown() {
    KeyboardState none{};
    HeadlessInput::SetKeyboardState(none);
    input_->Update();
    HeadlessInput::SetKey(DIK_DOWN, true);
    input_->Update();
    stage_->ProcessStageKeys(&player_);
  }
  void PressKey(uint8_t key) {
    KeyboardState none{};
    HeadlessInput::SetKeyboardState(none);
    input_->Update();
    HeadlessInput::SetKey(key, true);
    input_->Update();
    stage_->ProcessStageKeys(&player_);
  }
  void PressSpace() { PressKey(DIK_SPACE); }
  // What the client sent, wrappers opened (waits for `bytes` first; 0: a short quiet wait).
  std::vector<std::vector<uint8_t>> Sent(size_t bytes) { return ClientMessages(server_, bytes); }

  LoopbackServer server_;
  std::unique_ptr<cInputLayer> input_;
  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  jObject_MyPlayer player_;
};

TEST_F(PortalTest, AHighLevelCharacterGoesToTheOtherTownOfTheTheme) {
  info_->level = 125;
  Portal(1101, 1);
  PressDown();
  const auto sent = Sent(28);
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<uint8_t>& m = sent[0];
  ASSERT_EQ(m.size(), 28u);
  EXPECT_EQ(GetLe16(m.data() + 2), 133);
  EXPECT_EQ(GetLe16(m.data() + 12), 1121);
  EXPECT_EQ(GetLe16(m.data() + 14), 1);
  EXPECT_EQ(GetLe16(m.data() + 16), 300);
  EXPECT_EQ(GetLe32(m.data() + 20), 0u);
  EXPECT_EQ(GetLe32(m.data() + 24), 1u);
  EXPECT_EQ(stage_->PortalTargetTheme, 1101) << "the request keeps the portal's own target";
  EXPECT_EQ(stage_->PortalMoveRequested, 1);
  EXPECT_EQ(GetStageState().PortalMoveSent, 1);
}

TEST_F(PortalTest, TheEventExitSendsOnlyItsOwnMessage) {
  At(101, 4);
  Portal(1, 2);
  PressDown();
  const auto sent = Sent(16);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 660);
  EXPECT_EQ(sent[0][12], 3);
  EXPECT_EQ(stage_->PortalMoveRequested, 0);
}

TEST_F(PortalTest, APortalIntoTheLoadedMapMovesThePlayerWithoutAMessage) {
  Portal(1, 1);
  PressDown();
  EXPECT_DOUBLE_EQ(player_.x, 300.0);
  EXPECT_DOUBLE_EQ(player_.y, 200.0);
  EXPECT_TRUE(Sent(0).empty());
}

TEST_F(PortalTest, RefusalsSendNothing) {
  struct Case {
    const char* name;
    int32_t theme, stage, toTheme, toStage;
    uint8_t level, status;
  };
  for (Case c :
       {Case{"level below 10", 1, 97, 1, 98, 9, 0}, Case{"closed crossing", 50, 1, 51, 4, 50, 0},
        Case{"status 72", 1, 1, 2, 1, 50, 72}}) {
    At(c.theme, c.stage);
    info_->level = c.level;
    stage_->OwnStatusByte = c.status;
    Portal(c.toTheme, c.toStage);
    PressDown();
    EXPECT_EQ(stage_->PortalMoveRequested, 0) << c.name;
  }
  EXPECT_TRUE(Sent(0).empty());
  stage_->OwnStatusByte = 0;
  At(1, 97);
  info_->level = 10;
  Portal(1, 98);
  PressDown();
  ASSERT_EQ(Sent(28).size(), 1u) << "at level 10 the move goes out";
}

TEST_F(PortalTest, StandingOutsideOrOnlyHoldingDownUsesNoPortal) {
  Portal(2, 1);
  player_.SetPos(101, 100);
  PressDown();
  player_.SetPos(100, 100);
  input_->Update();  // Down still held, not pressed again
  stage_->ProcessStageKeys(&player_);
  EXPECT_EQ(stage_->PortalMoveRequested, 0);
  EXPECT_TRUE(Sent(0).empty());
}

TEST_F(PortalTest, SpaceWithAStallItemRefusesOffTheStallStagesAndNextToAnotherStall) {
  ASSERT_NE(info_->ItemAt(0, 0), nullptr);
  info_->ItemAt(0, 0)->itemId = 8090011;
  StringTableFixture strings({1120029, 1120035});
  g_pProject->warps.clear();
  g_pProject->warpCount = 0;
  At(1, 70);
  PressSpace();
  ASSERT_EQ(NoticeRecords().size(), 1u);
  EXPECT_EQ(NoticeRecords()[0].text, u"T1120029");
  EXPECT_EQ(NoticeRecords()[0].r, 255);
  EXPECT_EQ(NoticeRecords()[0].g, 0);
  EXPECT_EQ(NoticeRecords()[0].life, 1600);
  EXPECT_EQ(player_.GetSkillStep(), 0) << "no attack either";

  At(1, 71);
  jObject_Player* other = g_pProject->GetFreePlayer();
  ASSERT_NE(other, nullptr);
  other->active = 1;
  other->visible = 1;
  other->m_stallFlagA = 1;
  other->SetPos(180, 110);  // 80 across, 10 down
  PressSpace();
  ASSERT_EQ(NoticeRecords().size(), 2u);
  EXPECT_EQ(NoticeRecords()[1].text, u"T1120035");
  EXPECT_TRUE(Sent(0).empty());

  // A stall of the other family does not stand in the way.
  other->m_stallFlagA = 0;
  other->m_stallFlagB = 1;
  PressSpace();
  const auto sent = Sent(12);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 12u);
  EXPECT_EQ(GetLe16(&sent[0][2]), 224);
  EXPECT_EQ(stage_->StallCooldownA, 200);
  EXPECT_EQ(NoticeRecords().size(), 2u);

  // A second press within the cooldown sends nothing; the frame work after the world counts it
  // down.
  PressSpace();
  EXPECT_EQ(Sent(0).size(), 1u);
  for (int i = 0; i < 200; ++i) stage_->UpdateAfterWorldScene();
  EXPECT_EQ(stage_->StallCooldownA, 0);
  PressSpace();
  EXPECT_EQ(Sent(24).size(), 2u);
}

TEST_F(PortalTest, SpaceNextToAPortalRefusesTheStall) {
  ASSERT_NE(info_->ItemAt(0, 0), nullptr);
  info_->ItemAt(0, 0)->itemId = 8090111;
  StringTableFixture strings({1120030});
  At(1, 72);
  Portal(1, 2);
  PressSpace();
  ASSERT_EQ(NoticeRecords().size(), 1u);
  EXPECT_EQ(NoticeRecords()[0].text, u"T1120030");
  EXPECT_TRUE(Sent(0).empty());
  EXPECT_EQ(stage_->StallCooldownB, 0);
}

TEST_F(PortalTest, AQuickUseItemOnTheBarSendsItsCellIndexUnlessAPvpMatchRuns) {
  QuickSlotsPortFake slots;
  slots.banks[0][1] = {7810000, 2, 9};  // cell (0, 1): X
  StateItemFile items;                  // a usable item that is not pet food
  items.Add(14, ItemRecordWriter(14, 7810000).Field(5, 1)).PatchLast(14, 16, 2);
  items.Load();
  info_->hp = 50;
  stage_->PvpMatchActive = 1;
  PressKey(DIK_X);
  EXPECT_TRUE(Sent(0).empty());
  stage_->PvpMatchActive = 0;
  PressKey(DIK_X);
  const auto sent = Sent(16);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe16(&sent[0][2]), 281);
  EXPECT_EQ(sent[0][12], 9);
}

TEST_F(PortalTest, ThePetCombineAsksOnceAndThenWaitsForItsCooldown) {
  StringTableFixture texts{{1020060, 1020032}};
  QuickSlotsPortFake slots;
  slots.banks[0][1] = {7810000, 5, 3};  // cell (0, 1): X
  StateItemFile items;
  items.Add(14, ItemRecordWriter(14, 7810000).Field(5, 1)).PatchLast(14, 16, 2);
  items.Load();
  info_->hp = 50;
  info_->ItemAt(5, 3)->itemId = 7810000;
  // The pet state bar's combine button is marked: the item goes to the combine.
  CGUIDialog pet_bar;
  pet_bar.id = 18400;
  CGUIButton* combine = nullptr;
  ASSERT_TRUE(pet_bar.AddButton(30042, 0, 0, nullptr, 0, 0, &combine));
  combine->mouseOver = 1;
  GUIManager.dialogList.Add(&pet_bar);
  PressKey(DIK_X);
  ASSERT_EQ(NoticeRecords().size(), 1u);
  EXPECT_EQ(NoticeRecords()[0].text, u"T1020060") << "no pet summoned";
  stage_->OwnSummonedPetId = 77;
  PressKey(DIK_X);
  const auto sent = Sent(16);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe16(&sent[0][2]), 644);
  EXPECT_EQ(sent[0][12], 3) << "the pocket-5 slot that holds the item";
  EXPECT_EQ(stage_->OwnPetCombineCooldown, 400);
  stage_->UpdateTimersBeforeInput();
  PressKey(DIK_X);
  ASSERT_EQ(NoticeRecords().size(), 2u);
  EXPECT_EQ(NoticeRecords()[1].text, u"T1020032");
  EXPECT_EQ(Sent(0).size(), 1u);
  EXPECT_EQ(stage_->OwnPetCombineCooldown, 399);
  GUIManager.dialogList.RemoveAll();
}

}  // namespace
}  // namespace vaelmoor::test
