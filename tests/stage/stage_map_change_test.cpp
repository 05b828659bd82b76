// An accepted map change (message 134) as the stage answers it: the quick-slot backup of the
// training stage, the dialogs that must not outlive the map and the map buffs with their icons.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <tuple>
#include <utility>

#include "field/field_server.h"
#include "field/map_change_reply.h"
#include "field/quick_slots_port.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_state.h"
#include "gui/guild_window_ids.h"
#include "gui/hud_bar_ids.h"
#include "gui/npc_dialog_ids.h"
#include "gui/shop_window_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "resources/sprite.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_frame.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "support/quick_slots_port_fake.h"
#include "support/stage_frame_feature_port_fake.h"

namespace vaelmoor::test {
namespace {

class StageMapChangeTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    info_->loaded = 1;
    g_pMyInfoState = info_.get();
  }
  void TearDown() override {
    dialogs_.Clear();
    g_pMyInfoState = nullptr;
    StageTest::TearDown();
  }
  // Message 134 with the result and the destination.
  static void Reply(int32_t result, int16_t theme, int16_t stage) {
    uint8_t m[24] = {};
    WriteFieldMsgHeader(m, 134, 24, 0);
    PutLe32(m + 12, static_cast<uint32_t>(result));
    PutLe16(m + 16, static_cast<uint16_t>(theme));
    PutLe16(m + 18, static_cast<uint16_t>(stage));
    PutLe16(m + 20, 300);
    PutLe16(m + 22, 400);
    bool run_end = true;
    OnMapChangeReply(GetFieldServer(), m, sizeof m, run_end);
  }

  QuickSlotsPortFake slots_;
  TestDialogs dialogs_;
  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
};

TEST_F(StageMapChangeTest, TheMapsDialogsCloseAndOthersStay) {
  CGUIDialog& npc = dialogs_.Add(kNpcDialogId);
  auto* button = new CGUIButton(&npc);
  npc.AddControl(button);
  button->id = kNpcSayCompleteButton;
  button->visible = 1;
  button->fixed = 1;  // one of the dialog's own controls: it outlives the close, hidden
  CGUIDialog& trade = dialogs_.Add(kTradeDialogId);
  CGUIDialog& price = dialogs_.Add(kGuildCreateDialogId);
  CGUIDialog& chat = dialogs_.Add(kNpcShopDialogId);
  CGUIDialog& kept = dialogs_.Add(kBuffBarDialogId);
  Reply(1, 2, 3);
  EXPECT_EQ(npc.visible, 0);
  EXPECT_EQ(button->visible, 0);
  EXPECT_EQ(trade.visible, 0);
  EXPECT_EQ(price.visible, 0);
  EXPECT_EQ(chat.visible, 0);
  EXPECT_EQ(kept.visible, 1) << "the buff bar outlives the map";
  EXPECT_EQ(GetStageState().WarpTheme, 2);
}

TEST_F(StageMapChangeTest, TheMapBuffsAndTheirIconsGo) {
  CGUIDialog& bar = dialogs_.Add(kBuffBarDialogId);
  for (int32_t id : {8871411, 8871451, 8871413, 8871465, 8871468, 4000})
    AddBuffIcon(*stage_, id, 90);
  ASSERT_EQ(bar.controls.GetSize(), 6);
  for (size_t i = 0; i < 6; ++i) info_->Buffs().areaTimes[i] = 40;
  for (int32_t entry = 0; entry < 4; ++entry) info_->factionAreaTime(entry) = 30;
  info_->Buffs().areaTimes[6] = 5;
  Reply(1, 2, 3);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(info_->Buffs().areaTimes[i], 0) << i;
  for (int32_t entry = 0; entry < 4; ++entry) EXPECT_EQ(info_->factionAreaTime(entry), 0);
  EXPECT_EQ(info_->Buffs().areaTimes[6], 5) << "not a map buff";
  ASSERT_EQ(BuffIconCount(*stage_), 1);
  EXPECT_EQ(BuffIconAt(*stage_, 0), 4000u);
}

TEST_F(StageMapChangeTest, TheTrainingStageKeepsTheQuickBarInTheBackupAndStartsItsTutorial) {
  QuickSlotsPort& slots = GetQuickSlotsPort();
  for (int32_t i = 0; i < QuickSlotsPort::kEntries; ++i)
    slots.SetEntry(QuickSlotsPort::kLive, i, {8910000 + i, 2, static_cast<uint16_t>(i)});
  stage_->Actions().TutorialStep = 27;
  stage_->Actions().TutorialKeyCount = 4;
  stage_->Actions().TutorialFlags = {1, 1, 1, 1, 1};
  Reply(1, 1, 90);
  for (int32_t i = 0; i < QuickSlotsPort::kEntries; ++i) {
    EXPECT_EQ(slots.Entry(QuickSlotsPort::kBackup, i).itemId, 8910000 + i) << i;
    const QuickSlotEntry live = slots.Entry(QuickSlotsPort::kLive, i);
    if (i < 20) {
      EXPECT_EQ((std::tuple{live.itemId, live.pocket, live.slot}),
                (std::tuple{-1, uint16_t{0xFFFF}, uint16_t{0xFFFF}}))
          << "rows 0-2 and the fourth row's first two: " << i;
    } else {
      EXPECT_EQ(live.itemId, 8910000 + i) << "the fourth row's last four stay: " << i;
    }
  }
  EXPECT_EQ(stage_->Actions().TutorialStep, 1);
  EXPECT_EQ(stage_->Actions().TutorialKeyCount, 0);
  EXPECT_EQ(stage_->Actions().TutorialFlags, (std::array<int32_t, 5>{}));

  // Leaving it, the emptied entries come back from the backup.
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 90;
  slots.SetEntry(QuickSlotsPort::kLive, 5, {7000001, 1, 1});
  Reply(1, 2, 3);
  EXPECT_EQ(slots.Entry(QuickSlotsPort::kLive, 0).itemId, 8910000);
  EXPECT_EQ(slots.Entry(QuickSlotsPort::kLive, 5).itemId, 7000001);
}

// The two transit stages of theme 27 put the stage into their transit mode; other maps of the
// theme leave it as it is.
TEST_F(StageMapChangeTest, TheTransitStagesSetTheTransitMode) {
  struct Case {
    int16_t stage;
    uint16_t before;
    uint16_t after;
  };
  for (const Case& c : {Case{21, 0, 1}, Case{22, 0, 2}, Case{22, 1, 2}, Case{20, 0, 0}}) {
    GetStageState().CurrentTheme = 2;
    GetStageState().CurrentStage = 3;
    GetStageState().TransitMode = c.before;
    Reply(1, 27, c.stage);
    EXPECT_EQ(GetStageState().TransitMode, c.after) << c.stage;
  }
}

// Leaving theme 64 stage 68 for theme 12 stage 2 releases the stage's overlay sprite; another
// stage of theme 12 keeps it.
TEST_F(StageMapChangeTest, LeavingTheOverlayMapForStageTwelveTwoReleasesItsSprite) {
  for (const auto& [stage, released] : {std::pair{3, false}, {2, true}}) {
    GetStageState().CurrentTheme = 64;
    GetStageState().CurrentStage = 68;
    stage_->Frame().OverlaySprite = std::make_unique<jSprite>();
    Reply(1, 12, static_cast<int16_t>(stage));
    EXPECT_EQ(stage_->Frame().OverlaySprite == nullptr, released) << stage;
  }
  stage_->Frame().OverlaySprite.reset();
}

// Both outcomes end by offering the destination to the TraGr event, which closes its window
// when the player leaves its map.
TEST_F(StageMapChangeTest, AcceptedAndRefusedRepliesOfferTheDestinationToTheTraGrEvent) {
  StageFrameFeaturePortFake features;
  GetStageState().CurrentTheme = 106;
  GetStageState().CurrentStage = 1;
  Reply(0, 7, 1);
  Reply(1, 5, 1);
  EXPECT_EQ(features.calls, (std::vector<std::string>{"tragr leave 7", "tragr leave 5"}));
}

}  // namespace
}  // namespace vaelmoor::test
