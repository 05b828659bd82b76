#include "gui/dialog_relayout.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/screen_size.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/guild_messenger_ids.h"
#include "gui/messenger_window_ids.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "support/relayout_camera_port_fake.h"
#include "support/relayout_cash_shop_port_fake.h"
#include "support/relayout_feature_port_fake.h"
#include "support/relayout_hud_port_fake.h"
#include "support/scratch_dir.h"
#include "support/sized_sprite.h"

namespace vaelmoor {
namespace {

// Stand-ins for the game's dialogs, all 100 x 50 unless a rule reads their size, dragged to
// (-7, -7) and hidden before the pass.
class RelayoutTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    test::ScratchDirTest::SetUp();
    GUIManager.dialogList.RemoveAll();
    RelayoutDialogSlots.fill(nullptr);
    ResolutionIndex = 2;  // 1366 x 768
    DesktopSizedFlag = 0;
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    RelayoutDialogSlots.fill(nullptr);
    ResolutionIndex = 0;
    test::ScratchDirTest::TearDown();
  }

  CGUIDialog* Make(uint32_t id, int32_t w = 100, int32_t h = 50) {
    dialogs_.push_back(std::make_unique<CGUIDialog>());
    CGUIDialog* d = dialogs_.back().get();
    d->id = id;
    d->width = w;
    d->height = h;
    d->x = d->y = -7;
    return d;
  }
  CGUIDialog* Add(uint32_t id, int32_t w = 100, int32_t h = 50) {
    CGUIDialog* d = Make(id, w, h);
    GUIManager.dialogList.Add(d);
    return d;
  }
  CGUIDialog* Dialog(uint32_t id) {
    if (CGUIDialog* d = FindDialog(id)) return d;
    return Add(id);
  }
  void Background(CGUIDialog* d, std::initializer_list<std::pair<int, int>> frames) {
    sprites_.push_back(test::FramesOfSize(frames));
    d->sprite = sprites_.back().get();
  }
  jSprite* UiSprite(int w, int h) {
    sprites_.push_back(test::FramesOfSize({{w, h}}));
    return sprites_.back().get();
  }

  std::vector<std::unique_ptr<CGUIDialog>> dialogs_;
  std::vector<std::unique_ptr<jSprite>> sprites_;
};

struct Expect {
  uint32_t id;
  int32_t x, y;
};

TEST_F(RelayoutTest, EveryDialogMovesToItsPlaceAt1366x768) {
  // Dialogs whose size or content a rule reads.
  CGUIDialog* miniMap = Add(28000, 200, 180);
  Background(miniMap, {{200, 180}, {190, 150}});
  miniMap->frameIndex = 1;
  Background(Add(18000), {{180, 120}});
  Background(Add(18020), {{150, 40}});
  Background(Add(19200), {{60, 30}});  // hidden: does not push 18400
  Background(Add(11000), {{300, 400}});
  Background(Add(kMessengerDialogId), {{251, 401}});
  Add(14000, 220, 50);
  Add(31000, 300, 120);
  Add(29201, 400, 300);
  Add(40000, 300, 200);
  CGUIDialog* guild = Add(kGuildMessengerDialogId, 240, 160);
  guild->x = 10;
  guild->y = 20;
  CGUIDialog* chat = Add(20000, 400, 180);
  ASSERT_TRUE(chat->AddButton(22001, 37, 0, nullptr, 0, 1, nullptr));
  Add(22000, 100, 30);
  CGUICheckBox* chatShow = nullptr;
  ASSERT_TRUE(Add(22100)->AddCheckBox(22108, 0, 0, nullptr, 0, 1, 0, &chatShow));
  chatShow->visible = 1;
  CGUIDialog* menu = Add(29000, 10, 10);
  CGUIButton* menuButton = nullptr;
  ASSERT_TRUE(menu->AddButton(29001, 0, 0, nullptr, 0, 1, &menuButton));
  menuButton->visible = 0;
  const int32_t popupButtonX[] = {10, 50, 90, 130};
  for (int i = 0; i < 4; ++i)
    ASSERT_TRUE(menu->AddButton(29054 + i, popupButtonX[i], 0, nullptr, 0, 1, nullptr));
  Add(16053)->visible = 1;
  Add(19000, 400, 40);
  CGUIDialog* expBar = Add(20150, 800, 20);
  expBar->frameIndex = 3;
  CGUIStatic* expStatic = nullptr;
  ASSERT_TRUE(expBar->AddStatic(20151, 0, 0, nullptr, 0, 1, &expStatic));
  Add(800000, 500, 60);
  Add(29516);

  std::map<RelayoutSlot, CGUIDialog*> slots;
  for (int s = 0; s < kRelayoutSlotCount; ++s) {
    CGUIDialog* d = Make(0);
    RelayoutDialogSlots[s] = d;
    slots[static_cast<RelayoutSlot>(s)] = d;
  }

  const std::map<std::u16string, jSprite*> uiSprites = {
      {u"Dialog_info_Renewal.spr", UiSprite(180, 300)},
      {u"Dialog_Exp_ReS3.spr", UiSprite(800, 20)},
      {u"Dialog_Chat_ReS3.spr", UiSprite(400, 200)},
      {u"Dialog_KeyConfig.spr", UiSprite(500, 400)},
      {u"Dialog_MessageServer.spr", UiSprite(300, 60)},
      {u"dialog_cash_buy.spr", UiSprite(320, 200)},
      {u"Dialog_charinfo.spr", UiSprite(180, 125)},
      {u"Dialog_JQV_Zuv.spr", UiSprite(150, 45)},
  };
  jSprite* firstPopup = UiSprite(200, 100);
  jSprite* secondPopup = UiSprite(150, 80);
  std::vector<std::string> calls;
  test::RelayoutHudPortFake hud;
  hud.sprites = uiSprites;
  hud.settings = GameUISettings{15, 500, 0};
  hud.log = &calls;
  test::RelayoutCameraPortFake camera;
  camera.player_x = 2000.0f;
  camera.player_y = 900.0f;
  camera.world_height = 1000;
  camera.log = &calls;
  test::RelayoutCashShopPortFake cashShop;
  cashShop.shop = CashShopLayout{112, 84, firstPopup, secondPopup};
  cashShop.code_1012 = true;
  test::RelayoutFeaturePortFake features;
  features.log = &calls;
  const uint16_t& buffRight = hud.buff_row_right;
  GuiMouse.x = 500;
  GuiMouse.y = 400;

  // Where each dialog must end, worked out by hand for W = 1366, H = 768.
  const Expect kById[] = {
      // HUD, top and right
      {50400, 1066, 55},
      {29223, 633, 359},
      {50301, 633, 359},
      {50201, 633, 359},
      {35400, 633, 359},
      {19400, 15, 500},
      {20000, 0, 588},
      {22100, 0, 588},
      {22000, 37, 548},
      {29000, 1131, 725},
      {29100, 0, 418},
      {18609, 1331, 690},
      {32100, 1306, 695},
      {32000, 1303, 661},
      {28000, 1166, 0},
      // character panels
      {18000, 0, 0},
      {18020, 0, 120},
      {19200, 150, 120},
      {18400, 150, 120},
      {18500, 0, 160},
      {19300, 0, 160},
      {38000, 0, 160},
      {17047, 0, 170},
      {70820, 150, 120},
      {18669, 178, 0},
      // fixed positions
      {14435, 58, 68},
      {14454, 58, 68},
      {14461, 58, 68},
      {10000, 100, 40},
      {11000, 120, 60},
      {70773, 120, 100},
      {12000, 140, 80},
      {100101, 140, 80},
      {100001, 150, 80},
      {24201, 150, 90},
      {36018, 150, 90},
      {14000, 200, 120},
      {15000, 220, 140},
      {71542, 224, 100},
      {16000, 240, 100},
      {70200, 250, 150},
      {70210, 250, 150},
      {70327, 250, 150},
      {49079, 250, 150},
      {70434, 250, 150},
      {70476, 250, 150},
      {70575, 250, 150},
      {70576, 250, 150},
      {71081, 250, 150},
      {71088, 250, 150},
      {71624, 250, 150},
      {70385, 270, 150},
      {35200, 270, 150},
      {25000, 300, 100},
      {37579, 300, 100},
      {27000, 300, 150},
      {27010, 300, 150},
      {70300, 300, 150},
      {70409, 300, 150},
      {70344, 300, 150},
      {70366, 300, 150},
      {70373, 300, 150},
      {70415, 300, 150},
      {70420, 300, 150},
      {70425, 300, 150},
      {71663, 300, 150},
      {71063, 300, 150},
      {71076, 300, 150},
      {70378, 300, 150},
      {70919, 300, 150},
      {70755, 300, 150},
      {71091, 300, 150},
      {71600, 300, 150},
      {71637, 300, 150},
      {71670, 300, 150},
      {70928, 300, 150},
      {800000, 300, 150},
      {15100, 320, 140},
      {18600, 350, 300},
      {33000, 350, 300},
      {71164, 350, 300},
      {15200, 350, 300},
      {24010, 350, 300},
      {70593, 350, 300},
      {30043, 360, 60},
      {30059, 360, 60},
      {30052, 360, 60},
      {14486, 400, 100},
      {71327, 400, 200},
      {36000, 400, 200},
      {kBlockNameDialogId, 568, 396},
      // centred
      {30016, 633, 359},
      {29508, 633, 359},
      {29510, 633, 359},
      {29521, 633, 359},
      {30032, 633, 359},
      {16024, 633, 359},
      {18053, 633, 359},
      {31000, 533, 324},
      {37000, 633, 359},
      {71173, 633, 359},
      {24337, 633, 359},
      {24317, 633, 359},
      {71490, 633, 359},
      {37780, 633, 359},
      {37792, 633, 359},
      {37801, 633, 359},
      {37770, 633, 359},
      {kFollowerInviteDialogId, 633, 359},
      {kChangeFeeRatioDialogId, 633, 359},
      {kMasterInfoDialogId, 633, 359},
      {kGuildMessengerDialogId, 563, 304},
      {71322, 633, 359},
      {14464, 633, 359},
      {29297, 633, 359},
      {30012, 633, 359},
      {70909, 633, 359},
      {50005, 633, 359},
      {29501, 633, 359},
      {29201, 483, 234},
      {24211, 633, 359},
      {14961, 633, 359},
      {14966, 633, 359},
      {14969, 633, 359},
      {14976, 633, 359},
      {14981, 633, 359},
      {15300, 633, 359},
      {14989, 633, 359},
      {19019, 633, 359},
      {37899, 633, 359},
      {70692, 633, 359},
      {70712, 633, 359},
      {71642, 633, 359},
      {71652, 633, 359},
      {800100, 633, 359},
      {71687, 633, 359},
      {71102, 633, 359},
      // centred, 50 above the middle
      {17000, 633, 309},
      {17051, 633, 309},
      {40000, 533, 234},
      {17026, 633, 309},
      {71605, 633, 309},
      // other rules
      {16011, 1266, 180},
      {49082, 1266, 180},
      {28013, 1266, 180},
      {28015, 1266, 180},
      {28017, 1266, 180},
      {kMessengerDialogId, 558, 184},
      {14500, 420, 120},
      {16010, 533, 434},
      {60000, 433, 194},
      {29050, 1141, 468},
      {29051, 1181, 510},
      {29052, 1221, 553},
      {29053, 1261, 553},
      {16053, 1266, 150},
      {16060, -7, -7},
      {15302, 667, 359},
      {71151, 250, 20},
      {24321, 633, 256},
      {37775, 633, 708},
      {71543, 683, 683},
      {71519, 450, 375},
      {70100, 720, 134},
      {70135, 239, 92},
      {24000, 570, 100},
      {27006, 300, 150},
      {70513, 683, 200},
      {71356, 683, 300},
      {14468, 663, 404},
      {14476, 658, 284},
      {24301, 533, 324},
      {24305, 533, 324},
      {70642, 633, 434},
      {29206, 483, 234},
      {70563, 1216, 618},
      {71070, 672, 150},
      {70624, 323, 164},
      {10050, 948, 410},
      {70891, 300, 473},
      {800018, 800, 100},
      {71668, 633, 372},
      // chat area, quick slots and experience bar
      {19000, 483, 711},
      {20150, 283, 750},
      // moves only while visible
      {15335, -7, -7},
  };
  const std::pair<RelayoutSlot, Expect> kBySlot[] = {
      {kRelayoutHolder, {0, 633, 359}},           {kRelayoutEvent24100First, {0, 224, 100}},
      {kRelayoutEvent24100Second, {0, 350, 100}}, {kRelayoutEvent24100Third, {0, 350, 100}},
      {kRelayoutCashShop70000, {0, 695, 184}},    {kRelayoutCashBuy70000, {0, 523, 100}},
      {kRelayoutCashPopupA, {0, 152, 143}},       {kRelayoutCashPopupB, {0, 211, 99}},
      {kRelayoutToolDialog1, {0, 300, 150}},      {kRelayoutToolDialog2, {0, 300, 150}},
      {kRelayoutToolDialog3, {0, 300, 150}},      {kRelayoutToolDialog4, {0, 300, 150}},
      {kRelayoutAfter30016, {0, 633, 359}},       {kRelayoutMessageDialog, {0, 633, 359}},
      {kRelayoutFeatureTriple1, {0, 633, 359}},   {kRelayoutFeatureTriple2, {0, 633, 359}},
      {kRelayoutFeatureTriple3, {0, 633, 359}},   {kRelayoutCrossServerWarBoard, {0, 633, 359}},
      {kRelayoutStackBase, {0, 633, 359}},        {kRelayoutStacked, {0, 633, 359}},
      {kRelayoutOneThird, {0, 455, 256}},         {kRelayoutOneThirdSecond, {0, 0, 50}},
      {kRelayoutEventBoardFirst, {0, 0, 105}},    {kRelayoutEventBoardSecond, {0, 633, 359}},
      {kRelayoutRuntimeQuest, {0, 633, 10}},      {kRelayoutOmok, {0, 633, 359}},
      {kRelayoutOxQuiz1, {0, 633, 359}},          {kRelayoutOxQuiz2, {0, 633, 359}},
      {kRelayoutOxQuiz3, {0, 633, 359}},          {kRelayoutKbQuiz1, {0, 633, 359}},
      {kRelayoutKbQuiz2, {0, 633, 359}},          {kRelayoutKbQuiz3, {0, 633, 359}},
      {kRelayoutKbQuiz4, {0, 633, 359}},          {kRelayoutRaidRanking, {0, 633, 359}},
      {kRelayoutCwAttRanking, {0, 633, 359}},
  };
  ASSERT_EQ(std::size(kBySlot), static_cast<size_t>(kRelayoutSlotCount));
  for (const Expect& e : kById) Dialog(e.id);

  RelayoutDialogs();

  for (const Expect& e : kById) {
    const CGUIDialog* d = FindDialog(e.id);
    ASSERT_NE(d, nullptr) << e.id;
    EXPECT_EQ(d->x, e.x) << e.id;
    EXPECT_EQ(d->y, e.y) << e.id;
    if (e.x != -7) {  // a moved dialog's rectangle follows it
      EXPECT_EQ(d->rect.left, e.x) << e.id;
      EXPECT_EQ(d->rect.bottom, e.y + d->height) << e.id;
    }
  }
  for (const auto& [slot, e] : kBySlot) {
    EXPECT_EQ(slots[slot]->x, e.x) << "slot " << slot;
    EXPECT_EQ(slots[slot]->y, e.y) << "slot " << slot;
  }

  // The other effects of the pass.
  EXPECT_EQ(FindDialog(19400)->visible, 1);
  EXPECT_EQ(chatShow->visible, 0);
  EXPECT_EQ(menu->width, 235);
  EXPECT_EQ(menu->height, 43);
  EXPECT_EQ(menu->focus, 1);
  EXPECT_EQ(menuButton->visible, 1);
  EXPECT_EQ(FindDialog(29516)->frameIndex, 1);
  EXPECT_EQ(expBar->frameIndex, 0);
  EXPECT_EQ(expStatic->width, 800);
  EXPECT_EQ(expStatic->height, 6);
  EXPECT_EQ(buffRight, 1156);
  const std::vector<std::string> expectedCalls = {
      "soulshop 706,746", "bufficons",  "camx 1317", "camy 516",  "camy 232", "album", "ie",
      "soulwarriors",     "stagegroup", "whisper",   "noticebox", "autohunt"};
  EXPECT_EQ(calls, expectedCalls);
}

TEST_F(RelayoutTest, BaseResolutionShiftsTheBarsAndPinsTheInfoPanel) {
  ResolutionIndex = 0;  // 1024 x 768
  Add(20000, 400, 180);
  CGUIDialog* target = Add(22100);
  Add(19000, 400, 40);
  CGUIDialog* bar = Add(20150, 800, 20);
  bar->frameIndex = 3;
  CGUIDialog* info = Add(29100);
  jSprite* exp = UiSprite(800, 20);
  jSprite* infoSprite = UiSprite(180, 300);
  test::RelayoutHudPortFake hud;
  hud.sprites = {{u"Dialog_Exp_ReS3.spr", exp}, {u"Dialog_info_Renewal.spr", infoSprite}};
  RelayoutDialogs();
  EXPECT_EQ(FindDialog(19000)->x, 512 - 200 + 72);
  EXPECT_EQ(FindDialog(19000)->y, 711);
  EXPECT_EQ(bar->x, 512 - 400 + 72);
  EXPECT_EQ(bar->y, 750);
  EXPECT_EQ(bar->frameIndex, 3);
  EXPECT_EQ(info->x, 0);
  EXPECT_EQ(info->y, 418);
  EXPECT_EQ(target->x, 0);
  EXPECT_EQ(target->y, 588);
}

TEST_F(RelayoutTest, VisiblePanelsAndFeaturesThatAreMissing) {
  // A visible 19200 pushes 18400 right; a visible 15335 moves; no key-config sprite leaves
  // 60000 where it was; nothing crashes without the dialogs, sprites or hooks a rule reads.
  Background(Add(18020), {{150, 40}});
  CGUIDialog* toy = Add(19200);
  Background(toy, {{60, 30}});
  toy->visible = 1;
  CGUIDialog* pet = Add(18400);
  CGUIDialog* d15335 = Add(15335);
  d15335->visible = 1;
  CGUIDialog* keys = Add(60000);
  ResolutionIndex = 4;  // 1920 x 1080
  RelayoutDialogs();
  EXPECT_EQ(pet->x, 210);
  EXPECT_EQ(d15335->x, 240);
  EXPECT_EQ(d15335->y, 100);
  EXPECT_EQ(keys->x, -7);
  Add(71543);
  RelayoutDialogs();
  EXPECT_EQ(FindDialog(71543)->x, 960);
  EXPECT_EQ(FindDialog(71543)->y, 960);
}

}  // namespace
}  // namespace vaelmoor
