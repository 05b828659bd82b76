// The hunting ground, where the auto-hunt may start: the guide's travel button and its map move
// as the world grants it, its files as the client reads them, and the bar's start on the
// client's own stage against the field role there and on the sample map.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/config_files.h"
#include "app/main_window.h"
#include "core/chapter_machine.h"
#include "features/minigame/autohunt/auto_hunt.h"
#include "field/event_window_messages.h"
#include "field/field_message_registry.h"
#include "field_role_fixture.h"
#include "gui/auto_hunt_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/npc_dialog_ids.h"
#include "gui/system_message.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/npc_object.h"
#include "platform/window_messages.h"
#include "scripting/npc_script_registry.h"
#include "scripting/scripting_state.h"
#include "stage/stage_state.h"
#include "support/scratch_dir.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/game_dialogs.h"
#include "ui/static/static_drawing.h"
#include "world/field_role_server.h"
#include "world/world_field_map.h"
#include "world/world_generator.h"
#include "world/world_hunting_ground.h"

namespace vaelmoor::world {
namespace {

constexpr uint16_t kHuntRunRequest = 0x0744;
constexpr uint16_t kHuntRunAnswer = 0x0745;

std::vector<uint8_t> HuntMapMove(int16_t theme, int16_t stage, int16_t x, int16_t y) {
  std::vector<uint8_t> move(28);
  WriteFieldMsgHeader(move.data(), 133, 28, 0);
  PutLe16(move.data() + 12, static_cast<uint16_t>(theme));
  PutLe16(move.data() + 14, static_cast<uint16_t>(stage));
  PutLe16(move.data() + 16, static_cast<uint16_t>(x));
  PutLe16(move.data() + 18, static_cast<uint16_t>(y));
  return move;
}

// The move the guide's travel answer sends is granted to the hunting ground at the point it
// names; another stage of its theme stays refused.
TEST(WorldHuntingGroundTest, TheTravelMoveIsGrantedToTheHuntingGround) {
  const WorldSettings settings = GetWorldSettings();
  const std::vector<uint8_t> move =
      HuntMapMove(kHuntingGroundTheme, kHuntingGroundStage, kHuntingGroundX, kHuntingGroundY);
  const std::optional<WorldSettings> to =
      FieldRoleServer::MapMoveTarget(settings, move.data(), move.size());
  ASSERT_TRUE(to.has_value());
  EXPECT_EQ(to->map_theme, kHuntingGroundTheme);
  EXPECT_EQ(to->map_stage, kHuntingGroundStage);
  EXPECT_EQ(to->start_x, kHuntingGroundX);
  EXPECT_EQ(to->start_y, kHuntingGroundY);
  const std::vector<uint8_t> other = HuntMapMove(kHuntingGroundTheme, 2, 0, 0);
  EXPECT_FALSE(FieldRoleServer::MapMoveTarget(settings, other.data(), other.size()).has_value());
}

// The generated world holds the hunting ground's project (loadable by the stage below), its
// name and theme rows, the guide's travel button in its script and the button's texts.
TEST(WorldHuntingGroundDataTest, TheGuidesScriptOffersTheTravelAndTheWorldHoldsTheGround) {
  test::ScratchDir scratch;
  std::string error;
  const auto files = GenerateWorld(".", LaunchForm::kArea, error);
  ASSERT_TRUE(error.empty()) << error;
  const std::string project = "Data/Project/" + FieldProjectName(HuntingGroundSettings());
  bool written = false;
  for (const auto& f : files) written = written || f.generic_string().ends_with(project);
  EXPECT_TRUE(written) << project;
  bool scripted = false;
  for (const WorldFile& file : FieldNpcScripts()) {
    const std::string text(file.bytes.begin(), file.bytes.end());
    scripted = scripted || text.find("NPC_WARP_TO_DOK_PYO_GONG(id)") != std::string::npos;
  }
  EXPECT_TRUE(scripted) << "the guide offers no travel button";
}

class FieldRoleHuntStartTest : public FieldRoleStageTest {
 protected:
  void Start(const WorldSettings& where) {
    settings_ = where;
    ASSERT_NO_FATAL_FAILURE(EnterWorldStage());
    // The field's own hand-offs of the auto-hunt's information and running answer, which the
    // fixture leaves out.
    RegisterFieldFunction<&OnEventWindow<1855>>(1855);
    RegisterFieldFunction<&OnEventWindow<1861>>(1861);
    hunt_ = GetAutoHunt();
    // A test before this one may have released the window: made again, it gets its dialogs as
    // the game dialogs' build gives them.
    if (hunt_ == nullptr) {
      hunt_ = &CreateAutoHunt();
      hunt_->BuildDialogs();
    }
    // The items message brought the ticket into pocket 4.
    ASSERT_TRUE(Frames([&] { return info_.Pockets().pockets[3][0].itemId != 0; }, 200));
  }
  void TearDown() override {
    ReleaseAutoHunt();
    LeaveWorldStage();
    FieldRoleStageTest::TearDown();
  }
  AutoHunt* hunt_ = nullptr;
};

// On the hunting ground the bar's start asks the role, whose answer sets the bot running: the
// icon above the character steps through its three blink frames while the bot walks.
TEST_F(FieldRoleHuntStartTest, OnTheHuntingGroundTheBarsStartRunsTheBotAndTheIconBlinks) {
  Start(HuntingGroundSettings());
  EXPECT_EQ(GetStageState().CurrentTheme, kHuntingGroundTheme);
  hunt_->OnMiniToggle();
  Settle();
  const auto asks = Recorded(kHuntRunRequest);
  ASSERT_EQ(asks.size(), 1u) << "the start sent no running request";
  EXPECT_EQ(asks[0].size(), 16u);
  EXPECT_EQ(asks[0][12], 1) << "it asks to run";
  ASSERT_TRUE(Frames([&] { return hunt_->IsRunning(); }, 200))
      << "the role's answer " << std::hex << kHuntRunAnswer << " did not start the bot";
  EXPECT_EQ(g_AutoHuntRunningFlag, 1);
  const double start_x = player_->x;
  bool seen[3] = {};
  Frames(
      [&] {
        const int32_t frame = hunt_->GetBlinkFrame();
        if (frame >= 0 && frame < 3) seen[frame] = true;
        return seen[0] && seen[1] && seen[2];
      },
      2000);
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]) << "the icon does not blink";
  // The bot walks the character towards the role's monster.
  EXPECT_TRUE(Frames([&] { return std::abs(player_->x - start_x) > 16.0; }, 600))
      << "the character stands still at " << player_->x;
}

// The road there: a click on the guide opens his talk with the travel button; its question's
// yes sends the move the warp row names, the role grants it, the stage changes to the hunting
// ground, where the beetle is, and there the bar's start is asked for.
TEST_F(FieldRoleHuntStartTest, TheGuidesTravelLeadsToTheHuntingGroundWhereTheStartIsAsked) {
  constexpr uint32_t kNpcDialog = kNpcDialogId;
  constexpr uint32_t kTravelButton = 37749;
  constexpr int32_t kTravelQuestion = 37750;
  constexpr uint32_t kYes = 37751;  // the question's yes carries its answer id
  Start(GetWorldSettings());
  jObject_NPC* guide = nullptr;
  for (jObject_NPC& npc : g_pProject->npcs)
    if (npc.inUse != 0 && npc.GetTypeId() == kFieldNpcTypeId) guide = &npc;
  ASSERT_NE(guide, nullptr) << "the map has no guide";
  Frame({});
  Rect box{};
  ASSERT_TRUE(guide->GetDrawBox(*g_pProject->GetMapView()->GetViewRect(), &box));
  const int32_t x = (box.left + box.right) / 2;
  const int32_t y = (box.top + box.bottom) / 2;
  MainWndProc(WM_MOUSEMOVE, 0, MakeLParam(x, y));
  Frame({});
  MainWndProc(WM_LBUTTONDOWN, 1, MakeLParam(x, y));
  Frame({});
  MainWndProc(WM_LBUTTONUP, 0, MakeLParam(x, y));
  Frame({});
  CGUIDialog* talk = FindDialog(kNpcDialog);
  ASSERT_NE(talk, nullptr);
  ASSERT_NE(talk->visible, 0) << "the guide's talk did not open";
  auto* travel = dynamic_cast<CGUIButton*>(talk->GetControl(kTravelButton, kGuiButton));
  ASSERT_NE(travel, nullptr) << "the talk has no travel button";
  EXPECT_NE(travel->visible, 0);
  talk->SendEvent(kGuiEventClicked, 1, travel);
  ASSERT_EQ(CurrentMessageBoxKind, kTravelQuestion);
  CGUIControl* yes = SystemMessageDialog.GetControlById(kYes);
  ASSERT_NE(yes, nullptr);
  SystemMessageDialog.SendEvent(kGuiEventClicked, 1, yes);
  // The granted move fades the stage out through the chapter machine, which then changes the map
  // and fades it in again.
  bool moved = false;
  for (int i = 0; i < 1500 && !moved; ++i) {
    if (ChapterPhase.load() != 4) {
      if (SocketPendingBytes(GetFieldServer().GetSocket()) > 0) GetFieldServer().OnReceive();
      ChapterPhaseStep();
    } else {
      Frame({});
    }
    moved = GetStageState().CurrentTheme == kHuntingGroundTheme && ChapterPhase.load() == 4;
    SleepMs(2);
  }
  Settle();
  const auto moves = Recorded(133);
  ASSERT_FALSE(moves.empty()) << "the yes sent no map move";
  ASSERT_TRUE(moved) << "the travel did not reach the hunting ground: theme "
                     << GetStageState().CurrentTheme << ", phase " << ChapterPhase.load();
  EXPECT_EQ(GetLe16(moves.back().data() + 12), static_cast<uint16_t>(kHuntingGroundTheme));
  EXPECT_EQ(GetLe16(moves.back().data() + 14), static_cast<uint16_t>(kHuntingGroundStage));
  EXPECT_EQ(GetStageState().CurrentStage, kHuntingGroundStage);
  EXPECT_TRUE(Frames([&] { return FindMonster() != nullptr; }, 200))
      << "the hunting ground has no beetle to hunt";
  hunt_->OnMiniToggle();
  Settle();
  EXPECT_EQ(Recorded(kHuntRunRequest).size(), 1u)
      << "the start on the hunting ground asked nothing";
}

// A running bot on the hunting ground, started by the bar's ON and the role's answer.
class FieldRoleHuntRunningTest : public FieldRoleHuntStartTest {
 protected:
  void StartRunning() {
    Start(HuntingGroundSettings());
    hunt_->OnMiniToggle();
    Settle();
    ASSERT_TRUE(Frames([&] { return hunt_->IsRunning(); }, 200)) << "the bot did not start";
  }
  // The own character's record of the hunting ground with its auto-hunt byte.
  void OwnRecord(uint8_t auto_hunt) {
    std::vector<uint8_t> m = FieldRoleServer::OwnAppearance(settings_, "Walker");
    ASSERT_GE(m.size(), 416u);
    m[412] = auto_hunt;
    GetFieldServer().OnPacket(30, m.data(), m.size());
  }
};

// The server's own record decides: its byte 1 keeps the bot running from its first state, 0
// stops it and lets go of every key.
TEST_F(FieldRoleHuntRunningTest, TheOwnRecordsAutoHuntByteKeepsOrStopsTheBot) {
  ASSERT_NO_FATAL_FAILURE(StartRunning());
  Frames([&] { return hunt_->botState == 3; }, 50);
  ASSERT_NO_FATAL_FAILURE(OwnRecord(1));
  EXPECT_TRUE(hunt_->IsRunning());
  EXPECT_EQ(hunt_->botState, 1) << "a 1 starts the bot over";
  EXPECT_EQ(hunt_->AutoHuntBotGetTarget(), -1);
  ASSERT_NO_FATAL_FAILURE(OwnRecord(0));
  EXPECT_FALSE(hunt_->IsRunning()) << "the record's 0 left the bot running";
  EXPECT_EQ(g_AutoHuntRunningFlag, 0);
  // The record made the own character anew.
  player_ = g_pMyStage->LocalPlayer;
  ASSERT_NE(player_, nullptr);
  const double x = player_->x;
  Frames([] { return false; }, 40);
  EXPECT_NEAR(player_->x, x, 1.0) << "the stopped bot still walks";
}

// A map order changes the map: the bot stops with it.
TEST_F(FieldRoleHuntRunningTest, AMapChangeStopsTheRunningBot) {
  ASSERT_NO_FATAL_FAILURE(StartRunning());
  std::vector<uint8_t> order(20);
  WriteFieldMsgHeader(order.data(), 28, 20, 0);
  PutLe16(order.data() + 12, static_cast<uint16_t>(kHuntingGroundTheme));
  PutLe16(order.data() + 14, static_cast<uint16_t>(kHuntingGroundStage));
  PutLe16(order.data() + 16, static_cast<uint16_t>(kHuntingGroundX));
  PutLe16(order.data() + 18, static_cast<uint16_t>(kHuntingGroundY));
  GetFieldServer().OnPacket(28, order.data(), order.size());
  EXPECT_FALSE(hunt_->IsRunning()) << "the bot runs on across the map change";
  EXPECT_EQ(g_AutoHuntRunningFlag, 0);
}

// The percentage list opened by its arrow takes the row under the mouse; a press on it sends that
// row's percentage and closes the list. Rows count down from 90 %.
TEST_F(FieldRoleHuntStartTest, ThePercentListSendsTheRowUnderTheMouse) {
  Start(HuntingGroundSettings());
  Frame({});
  CGUIDialog& main = hunt_->mainDialog;
  // The window and its list open as their buttons open them; the mouse over the list is the
  // subject here, through the window procedure.
  hunt_->RestoreFromMini();
  ASSERT_NE(main.visible, 0) << "the bar's button did not open the window";
  hunt_->ToggleHpMpList();
  CGUIControl* list = main.GetControlById(kAutoHuntPercentList);
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->visible, 0) << "the arrow did not open the list";
  // The rows are the select art's frame height less one, from 2 pixels above the list.
  const int32_t h = FrameHeight(hunt_->GetPercentSelectSprite(), 0) - 1;
  ASSERT_GT(h, 0) << "the list's select art is not loaded";
  const int32_t top = main.y + list->y - 2;
  const int32_t x = main.x + list->x + 30;
  // Row 7 lies below the skill slots that the list covers.
  constexpr int32_t kRow = 7;
  MainWndProc(WM_MOUSEMOVE, 0, MakeLParam(x, top + kRow * h + h / 2));
  EXPECT_EQ(hunt_->GetHoveredPercentRow(), kRow);
  MainWndProc(WM_LBUTTONDOWN, 1, MakeLParam(x, top + kRow * h + h / 2));
  MainWndProc(WM_LBUTTONUP, 0, MakeLParam(x, top + kRow * h + h / 2));
  Settle();
  const auto sent = Recorded(0x074B);
  ASSERT_EQ(sent.size(), 1u) << "the press on the list sent no percentage";
  EXPECT_EQ(GetLe32(sent[0].data() + 12), static_cast<uint32_t>((9 - kRow) * 10));
  EXPECT_EQ(list->visible, 0) << "the list stays open after the choice";
}

// On the sample map the same start is refused before anything is sent.
TEST_F(FieldRoleHuntStartTest, OnTheSampleMapTheStartIsRefused) {
  Start(GetWorldSettings());
  hunt_->OnMiniToggle();
  Settle();
  EXPECT_TRUE(Recorded(kHuntRunRequest).empty());
  EXPECT_FALSE(hunt_->IsRunning());
}

}  // namespace
}  // namespace vaelmoor::world
