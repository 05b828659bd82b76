#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../field/field_test_support.h"
#include "../objects/object_fixtures.h"
#include "../resources/recording_sprite_image.h"
#include "core/app_globals.h"
#include "core/screen_size.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/minimap_ids.h"
#include "gui/notice_lines.h"
#include "gui/npc_dialog_ids.h"
#include "gui/window_input_port.h"
#include "objects/player_object.h"
#include "platform/clipboard.h"
#include "platform/virtual_keys.h"
#include "platform/window_messages.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/four_choice_dialog.h"
#include "stage/gui_handlers_port.h"
#include "stage/my_stage_arrival.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/my_stage_spawning.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/preview_players.h"
#include "stage/stage_shout.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "support/auto_hunt_port_fake.h"
#include "support/cash_shop_port_fake.h"
#include "support/key_config_port_fake.h"
#include "support/loopback_server.h"
#include "support/notice_lines_record.h"
#include "support/realm_war_port_fake.h"
#include "support/stage_click_port_fake.h"
#include "support/window_input_port_fake.h"
#include "support/world_map_port_fake.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// The stage's mouse against an in-process field server on 127.0.0.1.
class StageMouseTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    SetWindowInputPort(&keys_);  // the GUI reset took it away
    ASSERT_NO_FATAL_FAILURE(LinkFieldServer(server_));
    LoadPartPack(49, "data/Avatar/Avatar_dress", {kTestBodyLook});
    LoadMap(1, 1);
    GetStageState().CurrentTheme = 1;
    GetStageState().CurrentStage = 1;
    stage_->StageStarted = 1;
    saved_level_ = AccountLevel.load();
    ASSERT_TRUE(SetClipboardText(u""));
  }
  void TearDown() override {
    NpcIndex.erase(12);
    AccountLevel.store(saved_level_);
    GUIManager.dialogList.RemoveAll();
    ResetGuiState();
    StageTest::TearDown();
  }
  // The messages sent since the last call: a header-only marker 947 ends each batch.
  std::vector<std::vector<uint8_t>> Sent() {
    GetFieldServer().SendMsg947();
    ++markers_;
    for (int i = 0; i < 600; ++i) {
      std::vector<std::vector<uint8_t>> batch;
      int32_t markers = 0;
      for (std::vector<uint8_t>& m : SplitClientStream(server_.received())) {
        if (m.size() == 12 && TypeOf(m) == 947) {
          if (++markers == markers_) return batch;
          batch.clear();
        } else {
          batch.push_back(std::move(m));
        }
      }
      SleepMs(5);
    }
    ADD_FAILURE() << "the marker never arrived";
    return {};
  }
  static uint16_t TypeOf(const std::vector<uint8_t>& m) { return GetLe16(m.data() + 2); }
  static std::vector<uint16_t> Types(const std::vector<std::vector<uint8_t>>& sent) {
    std::vector<uint16_t> types;
    for (const std::vector<uint8_t>& m : sent) types.push_back(TypeOf(m));
    return types;
  }
  jObject_Player* OtherPlayer(const char16_t* name) {
    jObject_Player* other = CreatePlayer(*stage_, LoadAvatarPart(kTestBodyLook),
                                         GetAvatarPart(kTestBodyLook), 1001, 0, 300, 200, 1);
    EXPECT_NE(other, nullptr);
    if (other == nullptr) return nullptr;
    other->serverId = 40;
    other->name.Assign(name);
    return other;
  }
  void RightRelease() { stage_->OnRButtonUp(nullptr, WM_RBUTTONUP, 0, 0, 300, 200); }
  static std::u16string Clipboard() { return GetClipboardText().value_or(u"<none>"); }

  LoopbackServer server_;
  WindowInputPortFake keys_;
  int32_t saved_level_ = 0;
  int32_t markers_ = 0;
};

// The stage's right button down hands the press to the auto-hunt first: a skill dragged from its
// slots and let go on the stage gives its slot back.
TEST_F(StageMouseTest, TheRightButtonDownReachesTheAutoHunt) {
  test::AutoHuntPortFake hunt;
  stage_->OnRButtonDown(nullptr, WM_RBUTTONDOWN, 0, 0, 500, 400);
  EXPECT_EQ(hunt.rightButtons, 1);
  stage_->OnRButtonUp(nullptr, WM_RBUTTONUP, 0, 0, 500, 400);
  EXPECT_EQ(hunt.rightButtons, 1) << "the release is no second press";
}

class ShoutWindowOpener final : public GuiHandlersPort {
 public:
  ShoutWindowOpener() { SetGuiHandlersPort(this); }
  ~ShoutWindowOpener() override { SetGuiHandlersPort(nullptr); }
  void CloseGameDialogs(int32_t) override {}
  void OnInvenUpgradeDialog() override {}
  void OpenShoutItemWindow() override { ++opened; }
  int32_t opened = 0;
};

// A right release on the shown shout item opens its window, unless the gamble runs, the
// auto-hunt runs, the item is not shown or the release misses it.
TEST_F(StageMouseTest, ARightReleaseOnTheShownShoutItemOpensItsWindow) {
  ShoutPanelObjects& panel = GetShoutPanelObjects();
  panel.ShoutItemSprite = MakeSprite({{40, 30}}, nullptr);
  panel.ShoutItemMotions = MakeMotionSet({{u"rest", {Frame(3)}}});
  panel.ShoutItemObject = std::make_unique<jObject>();
  jObject& item = *panel.ShoutItemObject;
  item.sprite = panel.ShoutItemSprite.get();
  item.motionSet = panel.ShoutItemMotions.get();
  item.SetMotion(0);
  item.SetFrame(0);
  item.inUse = 1;
  item.SetVisible(1);
  item.SetPos(400.0, 300.0);
  Rect box;
  ASSERT_TRUE(item.GetDrawBox(Rect{0, 0, GetScreenWidth(), GetScreenHeight()}, &box));
  const int32_t hx = (box.left + box.right) / 2;
  const int32_t hy = (box.top + box.bottom) / 2;
  struct Case {
    uint8_t shown;
    bool gamble;
    bool hunting;
    bool onIt;
    int32_t opened;
  };
  for (const Case& c : {Case{1, false, false, true, 1}, Case{0, false, false, true, 0},
                        Case{1, true, false, true, 0}, Case{1, false, true, true, 0},
                        Case{1, false, false, false, 0}}) {
    ShoutWindowOpener opener;
    StageClickPortFake clicks;
    AutoHuntPortFake hunt;
    clicks.gamble = c.gamble;
    hunt.running = c.hunting;
    item.active = c.shown;
    stage_->OnRButtonUp(nullptr, WM_RBUTTONUP, 0, 0, c.onIt ? hx : box.right + 50, hy);
    EXPECT_EQ(opener.opened, c.opened) << int(c.shown) << c.gamble << c.hunting << c.onIt;
  }
  ResetShoutPanelObjects();
}

TEST_F(StageMouseTest, ARightDragKeepsThePlayerFrameBetweenItsSmallestSizeAndTheScreen) {
  stage_->MouseData().FrameOverlayWidth = 200.0f;
  stage_->MouseData().FrameOverlayHeight = 150.0f;
  stage_->OnRButtonDown(nullptr, WM_RBUTTONDOWN, 0, 0, 500, 400);
  ASSERT_EQ(stage_->MouseData().FrameOverlayResizing, 1);
  stage_->OnMouseMove(nullptr, WM_MOUSEMOVE, 0, 0, 530, 410);
  EXPECT_FLOAT_EQ(stage_->MouseData().FrameOverlayWidth, 230.0f);
  EXPECT_FLOAT_EQ(stage_->MouseData().FrameOverlayHeight, 160.0f);
  stage_->OnMouseMove(nullptr, WM_MOUSEMOVE, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(stage_->MouseData().FrameOverlayWidth, 160.0f);
  EXPECT_FLOAT_EQ(stage_->MouseData().FrameOverlayHeight, 120.0f);
  stage_->OnMouseMove(nullptr, WM_MOUSEMOVE, 0, 0, 90000, 90000);
  EXPECT_FLOAT_EQ(stage_->MouseData().FrameOverlayWidth, static_cast<float>(GetScreenWidth()));
  EXPECT_FLOAT_EQ(stage_->MouseData().FrameOverlayHeight, static_cast<float>(GetScreenHeight()));
  RightRelease();
  EXPECT_EQ(stage_->MouseData().FrameOverlayResizing, 0);
  stage_->OnMouseMove(nullptr, WM_MOUSEMOVE, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(stage_->MouseData().FrameOverlayWidth, static_cast<float>(GetScreenWidth()))
      << "after the release a move no longer resizes";
}

// The event boards follow the mouse even before the stage runs; the cash shop, the league's and
// the gt_ event's icons only in a started stage with its map.
TEST_F(StageMouseTest, TheEventBoardsFollowTheMouseEvenBeforeTheStageRuns) {
  struct ShopMoves final : test::CashShopPortFake {
    void CashShopMouseMove(void*, uint32_t, uint32_t, uint32_t, int32_t x, int32_t) override {
      moves.push_back(x);
    }
    std::vector<int32_t> moves;
  } shop;
  StageClickPortFake features;
  stage_->WindowsData().CashShopOpen = 1;
  const auto count = [&](const std::string& call) {
    return std::count(features.calls.begin(), features.calls.end(), call);
  };
  for (const auto& [started, moves] : {std::pair{0, false}, {1, true}}) {
    SCOPED_TRACE(started);
    features.calls.clear();
    shop.moves.clear();
    stage_->StageStarted = static_cast<uint8_t>(started);
    stage_->OnMouseMove(nullptr, WM_MOUSEMOVE, 0, 0, 321, 222);
    EXPECT_EQ(count("event boards move"), 1);
    EXPECT_EQ(count("whisper move 321,222"), 1);
    EXPECT_EQ(count("event icons move"), moves ? 1 : 0);
    EXPECT_EQ(shop.moves, moves ? std::vector<int32_t>{321} : std::vector<int32_t>{});
  }
  stage_->WindowsData().CashShopOpen = 0;
}

// The key configuration takes the move beside the windows after it; the two event dialogs take it
// alone. A cut-scene keeps the move from the rest unless the board game runs, whose first
// visible window then takes it. The card album stands for "the rest".
TEST_F(StageMouseTest, TheKeyConfigurationTheBoardGameAndACutSceneDecideWhoElseGetsTheMove) {
  StageClickPortFake features;
  features.album = true;
  CGUIDialog keys, event;
  keys.id = 60000;
  event.id = 29223;
  GUIManager.dialogList.Add(&keys);
  GUIManager.dialogList.Add(&event);
  struct Case {
    const char* what;
    bool keys, event, flash, game, gameWindow;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"nothing shown", false, false, false, false, false, {"album move"}},
      {"the event dialog", false, true, false, false, false, {}},
      {"the keys over the event dialog", true, true, false, false, false, {"album move"}},
      {"a cut-scene", false, false, true, false, false, {}},
      {"a cut-scene during the board game",
       false,
       false,
       true,
       true,
       false,
       {"qwkeeper move", "album move"}},
      {"the board game's window", false, false, false, true, true, {"qwkeeper move"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    keys.visible = c.keys ? 1 : 0;
    event.visible = c.event ? 1 : 0;
    stage_->Map().FlashPlaying = c.flash ? 1 : 0;
    features.qwkeeper_game = c.game;
    features.qwkeeper_window = c.gameWindow;
    features.calls.clear();
    stage_->OnMouseMove(nullptr, WM_MOUSEMOVE, 0, 0, 5, 5);
    std::vector<std::string> got;
    for (const std::string& call : features.calls)
      if (call == "album move" || call == "qwkeeper move") got.push_back(call);
    EXPECT_EQ(got, c.calls);
  }
  stage_->Map().FlashPlaying = 0;
  GUIManager.dialogList.RemoveAll();
}

// The soul-shop button shows its hover face under the mouse while no inventory window is open;
// away from it the face rests while the reminder still counts.
TEST_F(StageMouseTest, TheSoulShopButtonShowsItsHoverFaceUnderTheMouse) {
  auto motions = MakeMotionSet({{u"rest", {Frame(1)}}, {u"hover", {Frame(1)}}});
  std::vector<DrawCall> calls;
  auto face = MakeSprite({{40, 30}}, &calls);
  face->frames[0].boxCount = 1;
  face->frames[0].boxes = std::make_unique<CollisionBox[]>(2);
  face->frames[0].boxes[0] = CollisionBox{0, 40, 0, 30};  // the whole face
  jObject button;
  button.sprite = face.get();
  button.motionSet = motions.get();
  button.inUse = 1;
  button.SetVisible(1);
  button.SetPos(700.0, 740.0);
  g_pProject->ShopButtonObject = &button;
  CGUIDialog bag;
  bag.id = 70712;
  GUIManager.dialogList.Add(&bag);
  GetStageState().ShopButtonReminder = 500;
  struct Case {
    int32_t x, y;
    bool bagOpen;
    int32_t motion;
  } cases[] = {{700, 740, false, 1}, {900, 100, false, 0}, {700, 740, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " " << c.bagOpen);
    bag.visible = c.bagOpen ? 1 : 0;
    stage_->OnMouseMove(nullptr, WM_MOUSEMOVE, 0, 0, c.x, c.y);
    EXPECT_EQ(button.GetMotion(), c.motion);
  }
  g_pProject->ShopButtonObject = nullptr;
  GUIManager.dialogList.RemoveAll();
}

// The inventory's premium spot shows its panel while the mouse is over it (not on the extended
// slots' tab), and either spot near the screen's right edge opens its panel to the left.
TEST_F(StageMouseTest, TheInventorysSpotsShowTheirPanelsOnTheSideThatFits) {
  CGUIDialog bag;
  bag.id = kInventoryDialogId;
  bag.visible = 1;
  CGUIStatic* slot16 = nullptr;
  CGUIStatic* premium = nullptr;
  CGUIRadioButton* extended = nullptr;
  ASSERT_TRUE(bag.AddStatic(kInventorySlot16Cell, 146, 191, nullptr, 0, 0, &slot16));
  ASSERT_TRUE(bag.AddStatic(kInventoryPremiumPanel, 107, 191, nullptr, 0, 0, &premium));
  ASSERT_TRUE(
      bag.AddRadioButton(kInventoryExtendedSlotsTab, 2, 250, 10, nullptr, 0, 1, 0, &extended));
  premium->visible = 0;
  GUIManager.dialogList.Add(&bag);
  const auto move = [&](int32_t bagX, int32_t x, int32_t y) {
    bag.x = bagX;
    bag.y = 100;
    stage_->OnMouseMove(nullptr, WM_MOUSEMOVE, 0, 0, x, y);
  };
  MyStageWindowsData& w = stage_->WindowsData();
  struct Case {
    const char* what;
    int32_t bagX, x, y;
    bool tab;
    uint8_t hover, left, shown;
  } cases[] = {
      {"slot 16, room on the right", 300, 450, 300, false, 1, 0, 0},
      {"slot 16 near the edge", 700, 850, 300, false, 1, 1, 0},
      {"outside both near the edge", 700, 10, 10, false, 0, 0, 0},
      {"premium, room on the right", 300, 410, 300, false, 0, 0, 1},
      {"premium near the edge", 560, 670, 300, false, 0, 1, 1},
      {"premium on the extended tab", 560, 670, 300, true, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    extended->checked = c.tab ? 1 : 0;
    move(c.bagX, c.x, c.y);
    EXPECT_EQ(w.SidePanelHover, c.hover);
    EXPECT_EQ(w.BagHintLeft, c.left);
    EXPECT_EQ(premium->visible, c.shown);
  }
  // A hidden inventory keeps what it had.
  extended->checked = 0;
  move(560, 670, 300);
  bag.visible = 0;
  move(560, 10, 10);
  EXPECT_EQ(w.BagHintLeft, 1);
  EXPECT_EQ(premium->visible, 1);
  GUIManager.dialogList.RemoveAll();
}

TEST_F(StageMouseTest, AGameMastersRightReleaseOverAnNpcCopiesItsId) {
  jObject npc;
  NpcIndex[12] = &npc;
  stage_->WorldData().HoverNpcId = 12;
  struct Case {
    int32_t level;
    bool copies;
  };
  for (const Case& c : {Case{0, false}, Case{3, false}, Case{1, true}, Case{2, true}}) {
    ASSERT_TRUE(SetClipboardText(u""));
    AccountLevel.store(c.level);
    RightRelease();
    EXPECT_EQ(Clipboard(), c.copies ? u"12" : u"") << "level " << c.level;
  }
  // An NPC conversation on screen keeps the clipboard as it is.
  ASSERT_TRUE(SetClipboardText(u""));
  CGUIDialog talk;
  talk.id = kNpcDialogId;
  talk.visible = 1;
  GUIManager.dialogList.Add(&talk);
  RightRelease();
  EXPECT_EQ(Clipboard(), u"");
  // An id without an NPC copies nothing.
  talk.visible = 0;
  stage_->WorldData().HoverNpcId = 13;
  RightRelease();
  EXPECT_EQ(Clipboard(), u"");
}

TEST_F(StageMouseTest, ARightReleaseOverAPlayerAsksForTheProfileOrSendsTheShowCommand) {
  ASSERT_NE(OtherPlayer(u"Wren"), nullptr);
  stage_->WorldData().HoverPlayerId = 40;
  struct Case {
    int32_t level;
    bool ctrl;
    std::vector<uint16_t> types;
  };
  const Case cases[] = {{0, true, {533, 566}},
                        {1, false, {533, 566}},
                        {1, true, {16}},
                        {2, true, {16}},
                        {3, true, {533, 566}}};
  for (const Case& c : cases) {
    AccountLevel.store(c.level);
    keys_.held.clear();
    if (c.ctrl) keys_.held.insert(VK_LCONTROL);
    RightRelease();
    const std::vector<std::vector<uint8_t>> fresh = Sent();
    EXPECT_EQ(Types(fresh), c.types) << "level " << c.level << " ctrl " << c.ctrl;
    for (const std::vector<uint8_t>& m : fresh) {
      if (TypeOf(m) == 16) {
        ASSERT_EQ(m.size(), 72u);
        const std::string text(reinterpret_cast<const char*>(m.data() + 12));
        EXPECT_EQ(text.substr(0, 2), "//");
        EXPECT_EQ(text.substr(text.size() - 5), " Wren");
      } else {
        EXPECT_EQ(GetLe32(m.data() + 12), 40u);
      }
    }
  }
  EXPECT_EQ(stage_->MouseData().ContextPlayerId, 40);
}

// The player right-released on is copied into the partner's figure.
TEST_F(StageMouseTest, ARightReleaseOverAPlayerDressesThePartnersFigureAsThatPlayer) {
  CreatePreviewPlayers();
  ASSERT_NE(OtherPlayer(u"Wren"), nullptr);
  stage_->WorldData().HoverPlayerId = 40;
  RightRelease();
  const jObject_Player* figure = GetPreviewPlayers().Get(PreviewPlayers::kPartnerFigure);
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(std::u16string(figure->name.c_str()), u"Wren");
  EXPECT_EQ(figure->typeId, 1001);
  EXPECT_EQ(figure->IsVisible(), 1);
  ResetPreviewPlayers();
}

TEST_F(StageMouseTest, TheShowCommandIsCutToItsSixtyBytesOnAWholeCharacter) {
  // "//" + three Hangul of two bytes + a space take 9 bytes; 50 letters make 59, and a last
  // Hangul would end past byte 60.
  ASSERT_NE(OtherPlayer((std::u16string(50, u'a') + u"가").c_str()), nullptr);
  stage_->WorldData().HoverPlayerId = 40;
  AccountLevel.store(1);
  keys_.held.insert(VK_LCONTROL);
  RightRelease();
  const std::vector<std::vector<uint8_t>> sent = Sent();
  ASSERT_EQ(Types(sent), (std::vector<uint16_t>{16}));
  const std::vector<uint8_t>& m = sent[0];
  EXPECT_EQ(m[12 + 58], 'a');
  EXPECT_EQ(m[12 + 59], 0) << "half a character is never sent";
}

TEST_F(StageMouseTest, NoProfileIsAskedForOnThemeOneHundredTwoOrForAnUnknownPlayer) {
  ASSERT_NE(OtherPlayer(u"Wren"), nullptr);
  stage_->WorldData().HoverPlayerId = 41;
  RightRelease();
  EXPECT_EQ(stage_->MouseData().ContextPlayerId, -1);
  GetStageState().CurrentTheme = 102;
  stage_->WorldData().HoverPlayerId = 40;
  RightRelease();
  EXPECT_EQ(stage_->MouseData().ContextPlayerId, 40);
  EXPECT_TRUE(Sent().empty());
}

// On the league's match maps while a match runs no profile is asked for; the same map without
// a match, or a match elsewhere, asks as usual.
TEST_F(StageMouseTest, ARunningLeagueMatchKeepsItsFightersProfilesOnItsMaps) {
  ASSERT_NE(OtherPlayer(u"Wren"), nullptr);
  StageClickPortFake features;
  struct Case {
    int32_t theme, stage;
    bool league;
    bool asked;
  } cases[] = {{105, 2, true, false}, {105, 2, false, true}, {1, 1, true, true}};
  for (const Case& c : cases) {
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = c.stage;
    features.pvp_league = c.league;
    stage_->WorldData().HoverPlayerId = 40;
    RightRelease();
    EXPECT_EQ(Types(Sent()), c.asked ? (std::vector<uint16_t>{533, 566}) : std::vector<uint16_t>{})
        << c.theme << "/" << c.stage << " league " << c.league;
  }
}

TEST_F(StageMouseTest, TheWheelAndTheDoubleClickNeverReachTheWorld) {
  const auto at = static_cast<uint32_t>(MakeLParam(300, 200));
  for (uint32_t message : {WM_MOUSEWHEEL, WM_LBUTTONDBLCLK}) {
    stage_->OnLButtonDblClk(nullptr, message, 0, at, 300, 200);
    EXPECT_EQ(stage_->MouseData().LeftButtonHeld, 0) << message;
  }
  EXPECT_TRUE(Sent().empty());
  // The left press at the same place is the world's.
  stage_->OnLButtonDown(nullptr, WM_LBUTTONDOWN, 1, at, 300, 200);
  EXPECT_EQ(stage_->MouseData().LeftButtonHeld, 1);
}

// While the shop flag is set the stage hands its right button and its moves to the shop first,
// with the message and the point, and goes on with its own handling.
TEST_F(StageMouseTest, TheShopGetsTheRightButtonAndTheMovesWhileItsFlagIsSet) {
  struct Recorder final : test::CashShopPortFake {
    std::vector<std::pair<uint32_t, int32_t>> calls;
    void UpdateCashShop() override {}
    void DrawCashShop() override {}
    void CashShopRButtonDown(void*, uint32_t message, uint32_t, uint32_t, int32_t x,
                             int32_t) override {
      calls.push_back({message, x});
    }
    void CashShopRButtonUp(void*, uint32_t message, uint32_t, uint32_t, int32_t x,
                           int32_t) override {
      calls.push_back({message, x});
    }
    void CashShopMouseMove(void*, uint32_t message, uint32_t, uint32_t, int32_t x,
                           int32_t) override {
      calls.push_back({message, x});
    }
    void CashShopLButtonDown(void*, uint32_t message, uint32_t, uint32_t, int32_t x,
                             int32_t) override {
      calls.push_back({message, x});
    }
    void CashShopLButtonDblClk(void*, uint32_t message, uint32_t, uint32_t, int32_t x,
                               int32_t) override {
      calls.push_back({message, x});
    }
    void LeaveDialogBoxMode() override {}
  } shop;
  for (uint8_t open : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(open));
    shop.calls.clear();
    stage_->WindowsData().CashShopOpen = open;
    stage_->OnRButtonDown(nullptr, WM_RBUTTONDOWN, 0, 0, 11, 1);
    stage_->OnMouseMove(nullptr, WM_MOUSEMOVE, 0, 0, 12, 1);
    stage_->OnRButtonUp(nullptr, WM_RBUTTONUP, 0, 0, 13, 1);
    const std::vector<std::pair<uint32_t, int32_t>> expected =
        open != 0 ? std::vector<std::pair<uint32_t, int32_t>>{{WM_RBUTTONDOWN, 11},
                                                              {WM_MOUSEMOVE, 12},
                                                              {WM_RBUTTONUP, 13}}
                  : std::vector<std::pair<uint32_t, int32_t>>{};
    EXPECT_EQ(shop.calls, expected);
    // The stage's own right drag still runs beside the shop.
    EXPECT_EQ(stage_->MouseData().FrameOverlayResizing, 0);
  }
  stage_->WindowsData().CashShopOpen = 0;
}

// The shop gets the left press only while both world-map views are closed.
TEST_F(StageMouseTest, TheShopGetsTheLeftPressOnlyWhileBothWorldMapsAreClosed) {
  struct Recorder final : test::CashShopPortFake {
    int32_t presses = 0;
    void UpdateCashShop() override {}
    void DrawCashShop() override {}
    void CashShopRButtonDown(void*, uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
    void CashShopRButtonUp(void*, uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
    void CashShopMouseMove(void*, uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
    void CashShopLButtonDown(void*, uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {
      ++presses;
    }
    void CashShopLButtonDblClk(void*, uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
    void LeaveDialogBoxMode() override {}
  } shop;
  stage_->WindowsData().CashShopOpen = 1;
  const struct {
    int32_t a, b;
    int32_t presses;
  } cases[] = {{0, 0, 1}, {2, 0, 0}, {0, 3, 0}, {5, 4, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << "," << c.b);
    shop.presses = 0;
    stage_->WorldMap().WorldMapStateA = c.a;
    stage_->WorldMap().WorldMapStateB = c.b;
    stage_->OnLButtonDown(nullptr, WM_LBUTTONDOWN, 1, 0, 300, 200);
    EXPECT_EQ(shop.presses, c.presses);
  }
  stage_->WorldMap().WorldMapStateA = 0;
  stage_->WorldMap().WorldMapStateB = 0;
  stage_->WindowsData().CashShopOpen = 0;
}

// The helper marker (18 px left of and 60 px above the helper figure, as large as frame 0 of GUI
// sprite slot 1100) lights up while the mouse is over it; without the figure the flag keeps its
// value.
TEST_F(StageMouseTest, TheHelperMarkerLightsUpUnderTheMouse) {
  jSprite& marker = GlobalSpriteTable()[1100];
  marker.frameCount = 1;
  marker.frames = std::make_unique<jSpriteFrame[]>(1);
  std::vector<ImageDrawCall> calls;
  int releases = 0;
  auto image = std::make_unique<RecordingSpriteImage>(&calls, &releases);
  image->displayWidth = 30;
  image->displayHeight = 20;
  marker.frames[0].image = std::move(image);
  marker.imagesLoaded = 1;
  stage_->WorldMap().QuestMarker = std::make_unique<jObject>();
  stage_->WorldMap().QuestMarker->SetPos(318.0, 460.0);  // the marker: (300, 400) to (330, 420)
  struct Case {
    int32_t x, y;
    uint32_t hover;
  } cases[] = {{310, 410, 1}, {300, 400, 1}, {330, 410, 0}, {310, 420, 0}, {299, 410, 0}};
  for (const Case& c : cases) {
    stage_->OnMouseMove(nullptr, WM_MOUSEMOVE, 0, 0, c.x, c.y);
    EXPECT_EQ(stage_->MouseData().QuestMarkerHover, c.hover) << c.x << "," << c.y;
  }
  stage_->OnMouseMove(nullptr, WM_MOUSEMOVE, 0, 0, 310, 410);
  stage_->WorldMap().QuestMarker.reset();
  stage_->OnMouseMove(nullptr, WM_MOUSEMOVE, 0, 0, 900, 900);
  EXPECT_EQ(stage_->MouseData().QuestMarkerHover, 1u) << "no figure: the flag is kept";
  marker.frames.reset();
  marker.frameCount = 0;
}

// The channel-state icon hovers by the rectangle the previous move placed beside the minimap,
// only while it is shown and the cash shop, the key configuration and the side panel are closed.
TEST_F(StageMouseTest, TheChannelStateIconHoversWhereTheLastMovePlacedIt) {
  CGUIDialog minimap;
  minimap.id = kMinimapDialogId;
  minimap.x = 800;
  minimap.y = 10;
  GUIManager.dialogList.Add(&minimap);
  MyStageMouseData& mouse = stage_->MouseData();
  stage_->OnMouseMove(nullptr, WM_MOUSEMOVE, 0, 0, 770, 40);
  EXPECT_EQ(mouse.ChannelStateHover, 0) << "hidden (value -1): no hover";
  EXPECT_EQ(mouse.ChannelStateRect, (std::array<int32_t, 4>{755, 25, 785, 55}));
  mouse.ChannelStateValue = 2;
  struct Case {
    int32_t x, y;
    uint8_t hover;
  } cases[] = {{770, 40, 1}, {755, 25, 1}, {785, 40, 0}, {770, 55, 0}, {754, 40, 0}};
  for (const Case& c : cases) {
    stage_->OnMouseMove(nullptr, WM_MOUSEMOVE, 0, 0, c.x, c.y);
    EXPECT_EQ(mouse.ChannelStateHover, c.hover) << c.x << "," << c.y;
  }
  // The minimap moves: the next move still tests the old place, the one after the new.
  minimap.x = 500;
  stage_->OnMouseMove(nullptr, WM_MOUSEMOVE, 0, 0, 770, 40);
  EXPECT_EQ(mouse.ChannelStateHover, 1);
  stage_->OnMouseMove(nullptr, WM_MOUSEMOVE, 0, 0, 770, 40);
  EXPECT_EQ(mouse.ChannelStateHover, 0);
  stage_->OnMouseMove(nullptr, WM_MOUSEMOVE, 0, 0, 470, 40);
  EXPECT_EQ(mouse.ChannelStateHover, 1);
  stage_->WindowsData().SidePanelBusy = 1;
  stage_->OnMouseMove(nullptr, WM_MOUSEMOVE, 0, 0, 10, 10);
  EXPECT_EQ(mouse.ChannelStateHover, 1) << "the side panel keeps the flag as it was";
  stage_->WindowsData().SidePanelBusy = 0;
  GUIManager.dialogList.RemoveAll();
}

// The wedding targets' hover faces: the second partner's shown button arms the first one's face
// and takes its own from the point; nothing while the cash shop is open.
TEST_F(StageMouseTest, TheSecondWeddingButtonArmsTheFirstOnesHoverFace) {
  StageClickPortFake features;
  MyStageMouseData& mouse = stage_->MouseData();
  const auto hovers = [&features] {
    std::vector<std::string> out;
    for (const std::string& call : features.calls)
      if (call.rfind("wedding hover", 0) == 0) out.push_back(call);
    features.calls.clear();
    return out;
  };
  stage_->OnMouseMove(nullptr, WM_MOUSEMOVE, 0, 0, 50, 50);
  EXPECT_EQ(hovers(), (std::vector<std::string>{"wedding hover 1 armed", "wedding hover 0"}));
  EXPECT_EQ(mouse.WeddingTargetPressed, 0) << "without the second button nothing is armed";
  features.wedding_buttons[1] = true;
  stage_->OnMouseMove(nullptr, WM_MOUSEMOVE, 0, 0, 50, 50);
  EXPECT_EQ(hovers(), (std::vector<std::string>{"wedding hover 1 armed", "wedding hover 0 armed"}));
  EXPECT_EQ(mouse.WeddingTargetPressed, 1);
  stage_->WindowsData().CashShopOpen = 1;
  stage_->OnMouseMove(nullptr, WM_MOUSEMOVE, 0, 0, 50, 50);
  stage_->WindowsData().CashShopOpen = 0;
  EXPECT_TRUE(hovers().empty());
}

// The system menus' clicks, by dialog and control id.
std::vector<std::pair<uint32_t, uint32_t>> g_menu_clicks;
uint32_t RecordMenuClick17000(uint32_t code, uint32_t id, CGUIControl*) {
  if (code == 0x0101) g_menu_clicks.emplace_back(17000u, id);
  return 0;
}
uint32_t RecordMenuClick17051(uint32_t code, uint32_t id, CGUIControl*) {
  if (code == 0x0101) g_menu_clicks.emplace_back(17051u, id);
  return 0;
}

// A right press on the helper's quest-tracker spot clicks the system menu's help button (the
// second menu's on the guild lands) and clears the spot's hover; off the spot, with the key
// window open or on the way to a map, it clicks nothing.
TEST_F(StageMouseTest, ARightPressOnTheQuestTrackerSpotClicksTheMenusHelpButton) {
  CGUIDialog menu, second;
  menu.id = 17000;
  menu.callback = &RecordMenuClick17000;
  second.id = 17051;
  second.callback = &RecordMenuClick17051;
  for (CGUIDialog* d : {&menu, &second}) {
    CGUIButton* help = nullptr;
    ASSERT_TRUE(d->AddButton(17012, 0, 0, nullptr, 0, 0, &help));
    GUIManager.dialogList.Add(d);
  }
  stage_->WorldMap().QuestMarker = std::make_unique<jObject>();
  stage_->WorldMap().QuestTrackerToggleRect = {400, 300, 440, 340};
  struct Case {
    int32_t theme, x, y;
    bool key_window, arriving;
    uint32_t dialog;  // 0: no click
  };
  const Case cases[] = {{1, 410, 310, false, false, 17000}, {1950, 439, 339, false, false, 17051},
                        {1, 440, 310, false, false, 0},     {1, 410, 299, false, false, 0},
                        {1, 410, 310, true, false, 0},      {1, 410, 310, false, true, 0}};
  for (const Case& c : cases) {
    g_menu_clicks.clear();
    GetStageState().CurrentTheme = c.theme;
    stage_->WindowsData().KeyConfigOpen = c.key_window ? 1 : 0;
    stage_->Arrival().ArrivalDisplaySwitch = c.arriving ? 1 : 0;
    stage_->MouseData().QuestTrackerHover = 1;
    stage_->OnRButtonDown(nullptr, WM_RBUTTONDOWN, 0, 0, c.x, c.y);
    if (c.dialog == 0) {
      EXPECT_TRUE(g_menu_clicks.empty()) << c.x << "," << c.y;
      EXPECT_EQ(stage_->MouseData().QuestTrackerHover, 1u);
      continue;
    }
    ASSERT_EQ(g_menu_clicks.size(), 1u) << c.theme;
    EXPECT_EQ(g_menu_clicks[0], std::make_pair(c.dialog, 17012u));
    EXPECT_EQ(stage_->MouseData().QuestTrackerHover, 0u);
  }
  stage_->WindowsData().KeyConfigOpen = 0;
  stage_->Arrival().ArrivalDisplaySwitch = 0;
}

// The attached panel takes a right release before the world: a hovered player is not asked
// about. The shown card album takes it too and ends it.
// A right release on a wedding partner's marker starts a whisper to that partner; without the
// shown markers nothing does.
TEST_F(StageMouseTest, ARightReleaseOnAWeddingPartnersMarkerWhispersToThem) {
  StageClickPortFake features;
  features.wedding_hits[1] = true;
  RightRelease();
  EXPECT_EQ(stage_->Chat().ChatTab, 0) << "the markers are not shown";
  stage_->Notices().WeddingTargetsShown = 1;
  RightRelease();
  EXPECT_EQ(stage_->Chat().ChatTab, 3);
  EXPECT_EQ(stage_->Chat().WhisperTarget, u"Bo");
  EXPECT_EQ(std::count(features.calls.begin(), features.calls.end(), "chat filter 7"), 1);
  stage_->Notices().WeddingTargetsShown = 0;
}

// While the gamble wheel runs, the right button reaches neither the player frame nor a player.
TEST_F(StageMouseTest, WhileTheGambleWheelRunsTheRightButtonReachesNothing) {
  ASSERT_NE(OtherPlayer(u"Wren"), nullptr);
  stage_->WorldData().HoverPlayerId = 40;
  StageClickPortFake features;
  features.gamble = true;
  stage_->OnRButtonDown(nullptr, WM_RBUTTONDOWN, 0, 0, 300, 200);
  EXPECT_EQ(stage_->MouseData().FrameOverlayResizing, 0);
  RightRelease();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(stage_->MouseData().ContextPlayerId, -1);
  features.gamble = false;
  stage_->OnRButtonDown(nullptr, WM_RBUTTONDOWN, 0, 0, 300, 200);
  EXPECT_EQ(stage_->MouseData().FrameOverlayResizing, 1);
  RightRelease();
  EXPECT_EQ(Types(Sent()), (std::vector<uint16_t>{533, 566}));
}

// A right release with the key configuration window open lets go of the held action: back to its
// group on the key pages, to its shortcut group on the shortcut page.
TEST_F(StageMouseTest, ARightReleaseLetsGoOfTheKeyWindowsHeldAction) {
  KeyConfigPortFake keys;
  stage_->WindowsData().KeyConfigOpen = 1;
  const std::pair<int32_t, const char*> cases[] = {{0, "sort action 20"}, {2, "sort 20"}};
  for (const auto& [page, sorted] : cases) {
    keys.calls.clear();
    keys.tab_mode = page;
    keys.held = 20;
    RightRelease();
    EXPECT_EQ(keys.calls, (std::vector<std::string>{sorted})) << "page " << page;
    EXPECT_EQ(keys.held, -1);
  }
  keys.calls.clear();
  RightRelease();
  EXPECT_TRUE(keys.calls.empty()) << "nothing held, nothing sorted";
  stage_->WindowsData().KeyConfigOpen = 0;
}

TEST_F(StageMouseTest, TheAttachedPanelAndTheCardAlbumKeepTheRightReleaseFromTheWorld) {
  ASSERT_NE(OtherPlayer(u"Wren"), nullptr);
  StageClickPortFake features;
  stage_->WindowsData().AttachedPanel = std::make_unique<FourChoiceDialog>();
  stage_->WindowsData().AttachedPanel->dialog.visible = 1;
  stage_->WorldData().HoverPlayerId = 40;
  RightRelease();
  EXPECT_TRUE(Sent().empty()) << "the panel took the release";
  EXPECT_EQ(stage_->MouseData().ContextPlayerId, -1);
  stage_->WindowsData().AttachedPanel.reset();
  features.album = true;
  RightRelease();
  EXPECT_TRUE(Sent().empty()) << "the album took the release";
  EXPECT_EQ(std::count(features.calls.begin(), features.calls.end(), "album"), 1);
  features.album = false;
  RightRelease();
  EXPECT_EQ(Types(Sent()), (std::vector<uint16_t>{533, 566}));
}

// A right release on theme 10's war stages while the fate war's first state runs, and on theme
// 15's, does nothing; on the TraGr map it says so in red and ends; closing world map A forgets
// its target.
TEST_F(StageMouseTest, TheRightReleaseKeepsOutOfTheWarStagesAndTheTraGrMap) {
  RealmWarPortFake realm;
  StringTableFixture texts({1065264});
  struct Case {
    int32_t theme, stage, fate;
    bool released;
  } cases[] = {{10, 22, 1, false},
               {10, 22, 0, true},
               {10, 20, 1, true},
               {15, 28, 0, false},
               {15, 29, 0, true}};
  for (const Case& c : cases) {
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = c.stage;
    realm.fate_state = c.fate;
    stage_->MouseData().FrameOverlayResizing = 1;
    RightRelease();
    EXPECT_EQ(stage_->MouseData().FrameOverlayResizing == 0, c.released)
        << c.theme << "/" << c.stage << " fate " << c.fate;
  }
  GetStageState().CurrentTheme = 106;
  GetStageState().CurrentStage = 1;
  MainNoticeLines.count = 0;
  stage_->MouseData().FrameOverlayResizing = 1;
  RightRelease();
  const auto notices = NoticeRecords();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].text, u"T1065264");
  EXPECT_EQ(notices[0].life, 1600);
  EXPECT_EQ(stage_->MouseData().FrameOverlayResizing, 1u) << "the release ends at the notice";
  MainNoticeLines.count = 0;

  GetStageState().CurrentTheme = 1;
  WorldMapPortFake world_map;
  stage_->WorldMap().WorldMapStateA = 2;
  RightRelease();
  EXPECT_EQ(stage_->WorldMap().WorldMapStateA, 3);
  EXPECT_EQ(stage_->WorldMap().WorldMapStateB, 5);
  EXPECT_EQ(std::count(world_map.calls.begin(), world_map.calls.end(), "clear target"), 1);
  stage_->WorldMap().WorldMapStateA = stage_->WorldMap().WorldMapStateB = 0;
}

}  // namespace
}  // namespace vaelmoor::test
