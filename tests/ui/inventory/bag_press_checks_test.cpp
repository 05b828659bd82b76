// The refusals every press on an inventory list passes before its branch, and the donation
// window's turn in the bag's right-click routing.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/gamedata_test_files.h"
#include "gamedata/item_database.h"
#include "gamedata/shared_lookups.h"
#include "gui/beauty_shop_ids.h"
#include "gui/captions_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "resources/effect_resources.h"
#include "resources/resource_id_maps.h"
#include "resources/resource_services.h"
#include "resources/sprite.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/preview_players.h"
#include "stage/stage_state.h"
#include "state/own_pets.h"
#include "support/feature_dialog_row_scope.h"
#include "support/gift_pocket_port_fake.h"
#include "support/pack_file_builder.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/inventory_test_support.h"
#include "ui/inventory/service_reply_state.h"

namespace vaelmoor {
namespace {

class BagPressChecksTest : public test::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    ClearRecentSystemMessages();
    MainNoticeLines.count = 0;
    ShowTab(3);
  }
  void TearDown() override {
    g_pMyStage = nullptr;
    HeldItemRef.Clear();
    PendingItemRef.Clear();
    GetItemDatabase() = ItemDatabase{};
    InventoryTest::TearDown();
  }
  std::u16string LastBox() const {
    return RecentSystemMessages().empty() ? u"" : RecentSystemMessages().back().text;
  }
  std::u16string LastNotice() const {
    const int32_t n = MainNoticeLines.count;
    return n == 0 ? u"" : MainNoticeLines.texts[n - 1];
  }
  CGUIDialog& ProcessWindow() {
    CGUIDialog& window = Dialog(kCaptionsDialogId, 400, 400, 100, 100);
    window.AddSlot(kCaptionsCell2, 0, 0, 0, 34, 34, 1, nullptr);
    return window;
  }
  // The CW_ATT window's donation page with its ten cells.
  CGUIDialog& DonationWindow() {
    CGUIDialog& window = Dialog(71987, 400, 0, 300, 100);
    for (uint32_t id = 71992; id <= 72001; ++id) window.AddSlot(id, 0, 0, 0, 34, 34, 1, nullptr);
    return window;
  }
  static void ChargeItems(int32_t maximum) {
    test::ItemFileWriter file;
    file.Add(test::ItemRecordWriter(7, 8510011, u"Lamp").Field(4, static_cast<uint32_t>(maximum)),
             7);
    file.Add(test::ItemRecordWriter(7, 8510200, u"Torch").Field(4, 100), 7);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  }
  MyStage stage_;
  jObject_MyPlayer player_;
};

// A press refused before its branch lets go of the held item and moves nothing; each refusal
// says why with its own box or notice line.
TEST_F(BagPressChecksTest, RefusedPressesLetGoOfTheHeldItemWithTheirReason) {
  test::StringTableFixture texts({1010194, 1074410, 1022017, 1074334});
  Put(3, 0, 8800011, 5);
  Put(3, 1, 8800012, 5);
  struct Case {
    const char* what;
    std::function<void()> arrange;
    const char16_t* box;
    const char16_t* notice;
    int32_t held;
  };
  const Case cases[] = {
      {"a request of the item-process window waits",
       [&] {
         ProcessWindow();
         SetItemRequestFlag(1);
       },
       u"", u"", 8800011},
      {"the own player is busy",
       [&] {
         player_.m_dead = 1;
         stage_.LocalPlayer = &player_;
         g_pMyStage = &stage_;
       },
       u"", u"T1022017", 8800011},
      {"the look change window holds its locked scroll",
       [&] {
         Dialog(kLookChangeDialogId, 500, 500, 10, 10);
         ShowTab(0);  // with a pocket shown the bag asks the item-use refusal instead
       },
       u"", u"T1074334", 8844118},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    ClearRecentSystemMessages();
    MainNoticeLines.count = 0;
    HeldItemRef.Set(c.held, 3, 0);
    EXPECT_FALSE(Press(1, WM_LBUTTONDOWN));
    EXPECT_EQ(LastBox(), c.box);
    EXPECT_EQ(LastNotice(), c.notice);
    EXPECT_LE(HeldItemRef.itemId, 0) << "the held item is let go";
    EXPECT_EQ(Cell(3, 1).itemId, 8800012) << "nothing moved";
    // Put back what the case opened.
    SetItemRequestFlag(0);
    g_pMyStage = nullptr;
    for (uint32_t id : std::initializer_list<uint32_t>{kCaptionsDialogId, kLookChangeDialogId})
      if (CGUIDialog* d = FindDialog(id)) d->SetVisible(0);
  }
}

// A request still waiting refuses nothing while the item-process window has none of its cells.
TEST_F(BagPressChecksTest, AWaitingRequestRefusesOnlyWithTheProcessWindowsCells) {
  Put(3, 1, 8800012, 5);
  Dialog(kCaptionsDialogId, 400, 400, 100, 100);
  SetItemRequestFlag(1);
  Press(1, WM_LBUTTONDOWN);
  EXPECT_EQ(+HeldItemRef.itemId, 8800012) << "the press picks up the item";
}

// The auction sell window's cell gives its item back on any press, its price cleared, and the
// press goes on.
TEST_F(BagPressChecksTest, AnyPressEmptiesTheAuctionSellCellAndGoesOn) {
  CGUIDialog& sell = Dialog(kAuctionSellDialogId, 500, 0, 100, 100);
  ASSERT_TRUE(sell.AddSlot(kAuctionSellCell, 0, 0, 0, 34, 34, 1, nullptr));
  ASSERT_TRUE(
      sell.AddIMEEditBox(kAuctionSellPriceEdit, nullptr, 10, 32, 0, 40, 60, 20, 1, nullptr));
  sell.GetSlot(kAuctionSellCell)->SetContent(8800011, 3, 0);
  sell.GetIMEEditBox(kAuctionSellPriceEdit)->buffer.SetText(u"500", 3);
  Put(3, 2, 8800013, 1);
  Press(2, WM_LBUTTONDOWN);
  EXPECT_LE(sell.GetSlot(kAuctionSellCell)->ContentId, 0);
  EXPECT_EQ(sell.GetIMEEditBox(kAuctionSellPriceEdit)->buffer.GetLength(), 0);
  EXPECT_EQ(+HeldItemRef.itemId, 8800013);
}

// A right click on pocket 2 offers the item to the open donation window: a fully charged item
// takes the first free cell, any other one is refused with its reason.
TEST_F(BagPressChecksTest, TheDonationWindowTakesOnlyFullyChargedItemsIntoItsFirstFreeCell) {
  test::StringTableFixture texts({1060086, 1060087, 1046017});
  test::FeatureDialogRowScope feature(71987);
  ChargeItems(250);
  CGUIDialog& window = DonationWindow();
  feature.SetDialog(&window);
  window.GetSlot(71992)->SetContent(8510011, 2, 9);
  ShowTab(2);
  struct Case {
    int32_t item;
    int16_t progress;
    const char16_t* box;
    uint32_t filled;  // 0: no cell takes it
  };
  const Case cases[] = {
      {8510011, 250, u"", 71993},      // full: the first free cell after the taken one
      {8510011, 249, u"T1060087", 0},  // not full yet
      {8510200, 100, u"T1060086", 0},  // outside the donated band
      {8510012, 100, u"T1060086", 0},  // in the band, no record
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    for (uint32_t id = 71993; id <= 72001; ++id) window.GetSlot(id)->SetContentEx(-1, -1, -1, -1);
    ClearRecentSystemMessages();
    Put(2, 4, c.item, 1);
    Cell(2, 4).Progress = c.progress;
    Press(4, WM_RBUTTONDOWN);
    EXPECT_EQ(LastBox(), c.box);
    EXPECT_LE(HeldItemRef.itemId, 0);
    for (uint32_t id = 71993; id <= 72001; ++id) {
      const CGUISlot& cell = *window.GetSlot(id);
      if (id == c.filled) {
        EXPECT_EQ(cell.ContentId, c.item);
        EXPECT_EQ(cell.SourceList, 2);
        EXPECT_EQ(cell.SourceIndex, 4);
      } else {
        EXPECT_LE(cell.ContentId, 0) << id;
      }
    }
  }
  // Every cell taken: the window says it is full.
  for (uint32_t id = 71993; id <= 72001; ++id) window.GetSlot(id)->SetContent(8510011, 2, 10);
  ClearRecentSystemMessages();
  Put(2, 4, 8510011, 1);
  Cell(2, 4).Progress = 250;
  Press(4, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1046017");
  EXPECT_LE(HeldItemRef.itemId, 0);
}

// Without the window object, or while the private shop is in its first phases, the donation
// page takes nothing.
TEST_F(BagPressChecksTest, TheDonationPageTakesNothingWithoutItsWindowObject) {
  test::StringTableFixture texts({1060086, 1060087, 1046017});
  test::FeatureDialogRowScope feature(71987);
  ChargeItems(100);
  CGUIDialog& window = DonationWindow();
  ShowTab(2);
  Put(2, 4, 8510011, 1);
  Cell(2, 4).Progress = 100;
  Press(4, WM_RBUTTONDOWN);
  for (uint32_t id = 71992; id <= 72001; ++id) EXPECT_LE(window.GetSlot(id)->ContentId, 0) << id;
  EXPECT_EQ(LastBox(), u"");
}

// A press on a candidate of the look change window names it and has the own character try a
// weapon or a dress on; a cell past the candidates is let go.
TEST_F(BagPressChecksTest, ACandidateOfTheLookChangeListIsNamedAndTriedOn) {
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(0, 8010001, u"Sword"), 0);
  file.Add(test::ItemRecordWriter(1, 8110001, u"Robe"), 1);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  CGUIDialog& window = Dialog(kLookChangeDialogId, 0, 0, 300, 300);
  CGUIInvenListBox* list = nullptr;
  ASSERT_TRUE(window.AddInvenListBox(kLookChangeList, 10, 10, 37, 37, 4, 2, &list));
  window.AddStatic(kLookChangeName, 0, 250, nullptr, 0, 1, nullptr);
  window.Refresh();
  GetServiceReplyState().LookChangeCandidates = {8010001, 8110001, 8999999, 0};
  stage_.LocalPlayer = &player_;
  g_pMyStage = &stage_;
  const auto press = [&](int32_t cell) {
    const int32_t x = list->itemArea.left + (cell % 4) * 37 + 10;
    const int32_t y = list->itemArea.top + (cell / 4) * 37 + 10;
    return list->HandleMouse(WM_LBUTTONDOWN, x, y, 0, MakeLParam(x, y));
  };
  struct Case {
    int32_t cell;
    const char16_t* name;
    bool triedOn;
  };
  const Case cases[] = {{0, u"Sword", true}, {1, u"Robe", true}, {2, u"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    window.GetStatic(kLookChangeName)->SetTextNoResize(u"");
    player_.Layer(kLayerEye).value = 77;  // reset whenever a look is applied
    EXPECT_FALSE(press(c.cell));
    EXPECT_EQ(std::u16string(window.GetStatic(kLookChangeName)->text), c.name);
    EXPECT_EQ(player_.Layer(kLayerEye).value == 77, !c.triedOn);
    EXPECT_EQ(list->pressedCell, c.cell);
  }
  press(5);
  EXPECT_EQ(list->pressedCell, -1) << "a cell past the candidates";
  GetServiceReplyState().LookChangeCandidates.clear();
}

// A press on a look of the beauty shop shows its name and price and tries it on the preview: a
// hair look keeps the eyes tried before, an eyes look hides the hat and keeps the hair; the
// partial preview shows only those two.
TEST_F(BagPressChecksTest, ABeautyShopLookIsNamedAndTriedOnThePreview) {
  constexpr int32_t kEyes = 9010005, kHair = 9110007;
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(9, kEyes, u"Grey eyes"), 9);
  file.Add(test::ItemRecordWriter(10, kHair, u"Long hair"), 10);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  CGUIDialog& shop = Dialog(kBeautyShopDialogId, 0, 0, 400, 400);
  CGUIInvenListBox* list = nullptr;
  ASSERT_TRUE(shop.AddInvenListBox(kBeautyShopLooksList, 10, 10, 38, 38, 4, 6, &list));
  shop.AddStatic(kBeautyShopLookName, 0, 300, nullptr, 0, 1, nullptr);
  shop.AddStatic(kBeautyShopLookPrice, 0, 320, nullptr, 0, 1, nullptr);
  shop.Refresh();
  auto& looks = state_->Pockets().itemAreaB;
  looks[0].itemId = kHair, looks[0].Count = 12;
  looks[1].itemId = kEyes, looks[1].Count = 30;
  StageState& s = GetStageState();
  for (size_t k = 0; k < 11; ++k) s.BeautyPreviewLook[k] = 100 + static_cast<int32_t>(k);
  const auto press = [&](int32_t cell) {
    const int32_t x = list->itemArea.left + (cell % 4) * 38 + 10;
    const int32_t y = list->itemArea.top + (cell / 4) * 38 + 10;
    return list->HandleMouse(WM_LBUTTONDOWN, x, y, 0, MakeLParam(x, y));
  };
  using Parts = std::array<int32_t, 11>;

  EXPECT_FALSE(press(0));
  EXPECT_EQ(std::u16string(shop.GetStatic(kBeautyShopLookName)->text), u"Long hair");
  EXPECT_EQ(std::u16string(shop.GetStatic(kBeautyShopLookPrice)->text), u"12");
  EXPECT_EQ(looks[0].ValueA, 0);
  EXPECT_EQ(s.BeautyPreviewParts, (Parts{100, 101, 102, 103, 104, 105, kHair, -1, -1, 109, 110}));
  EXPECT_EQ(s.PreviewSection10Id, kHair);
  EXPECT_EQ(s.PickedSection10Id, kHair);

  EXPECT_FALSE(press(1));
  EXPECT_EQ(std::u16string(shop.GetStatic(kBeautyShopLookName)->text), u"Grey eyes");
  EXPECT_EQ(looks[1].ValueA, 1);
  EXPECT_EQ(s.BeautyPreviewParts, (Parts{100, 101, 102, 103, kEyes, -1, kHair, -1, -1, 109, 110}));
  EXPECT_EQ(s.PickedSection9Id, kEyes);
  EXPECT_EQ(s.PickedSection10Id, kHair);

  s.BeautyPreviewPartial = 1;
  press(0);
  EXPECT_EQ(s.BeautyPreviewParts, (Parts{-1, -1, -1, -1, kEyes, -1, kHair, -1, -1, -1, -1}));

  // An empty cell is let go and changes nothing.
  const Parts before = s.BeautyPreviewParts;
  press(2);
  EXPECT_EQ(list->pressedCell, -1);
  EXPECT_EQ(s.BeautyPreviewParts, before);
  ResetStageState();
}

// The tried look reaches the shop's figure: a hair look is worn on its hair layer, a skin
// changes its body and leaves what it wears.
TEST_F(BagPressChecksTest, ATriedLookDressesTheBeautyShopFigure) {
  constexpr int32_t kHairLook = 9010005, kSkin = 9000005;
  CreateEffectResources();
  {
    std::filesystem::create_directories("data/Avatar");
    const std::vector<test::PackRecord> sprites = {
        {0, 0, {static_cast<uint32_t>(kHairLook)}, test::PlainSpriteRecord("hair", 1)}};
    const std::vector<test::PackRecord> motions = {
        {0, 0, {static_cast<uint32_t>(kHairLook)}, test::PlainMotionRecord("hair", 1)}};
    const auto write = [](const char* path, const std::vector<uint8_t>& bytes) {
      std::ofstream(path, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
    };
    write("data/Avatar/Avatar_hair.csp", test::SpritePackBytes(sprites));
    write("data/Avatar/Avatar_hair.cmo", test::MotionPackBytes(motions));
    ASSERT_TRUE(LoadSpriteIntoEx(55, u"./data/Avatar/Avatar_hair.csp",
                                 u"./data/Avatar/Avatar_hair.cmo", false));
  }
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(9, kHairLook, u"Short hair"), 9);
  file.Add(test::ItemRecordWriter(24, kSkin, u"Pale skin"), 24);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  CGUIDialog& shop = Dialog(kBeautyShopDialogId, 0, 0, 400, 400);
  CGUIInvenListBox* list = nullptr;
  ASSERT_TRUE(shop.AddInvenListBox(kBeautyShopLooksList, 10, 10, 38, 38, 4, 6, &list));
  shop.Refresh();
  auto& looks = state_->Pockets().itemAreaB;
  looks[0].itemId = kHairLook, looks[0].Count = 1;
  looks[1].itemId = kSkin, looks[1].Count = 1;
  const auto press = [&](int32_t cell) {
    const int32_t x = list->itemArea.left + (cell % 4) * 38 + 10;
    const int32_t y = list->itemArea.top + (cell / 4) * 38 + 10;
    return list->HandleMouse(WM_LBUTTONDOWN, x, y, 0, MakeLParam(x, y));
  };
  // Without the start-up's figures the press still records the look.
  press(0);
  EXPECT_EQ(GetStageState().BeautyPreviewParts[4], kHairLook);

  CreatePreviewPlayers();
  jObject_Player* figure = BeautyPreviewCharacter();
  ASSERT_NE(figure, nullptr);
  press(0);
  EXPECT_EQ(figure->Layer(jObject_Player::kHairLayer).value, static_cast<uint32_t>(kHairLook));
  EXPECT_NE(figure->Layer(jObject_Player::kHairLayer).sprite, nullptr);

  jSprite placeholder;
  figure->sprite = &placeholder;
  press(1);
  EXPECT_EQ(figure->sprite, LoadAvatarPart(kSkin)) << "the body is the skin's";
  EXPECT_EQ(figure->motionSet, GetAvatarPart(kSkin));
  EXPECT_EQ(figure->Layer(jObject_Player::kHairLayer).value, static_cast<uint32_t>(kHairLook));
  EXPECT_EQ(GetStageState().BeautyPreviewParts[4], kHairLook);
  ResetStageState();
  ReleaseEffectResources();
  ResetResourcesState();
}

// A left press on the third tab asks the pocket table to show the pressed item's pocket and
// then goes on with the press; other tabs, right presses and an open warehouse ask nothing.
TEST_F(BagPressChecksTest, APressOnTheThirdTabShowsThePocketItemsWindowAndGoesOn) {
  test::GiftPocketPortFake table;
  Put(3, 1, 8800012, 5);
  Put(2, 1, 8510011, 1);
  Press(1, WM_LBUTTONDOWN);
  EXPECT_EQ(table.shown, std::vector<int32_t>{8800012});
  EXPECT_EQ(+HeldItemRef.itemId, 8800012) << "the press picks up the item all the same";
  HeldItemRef.Clear();
  Press(1, WM_RBUTTONDOWN);
  ShowTab(2);
  Press(1, WM_LBUTTONDOWN);
  HeldItemRef.Clear();
  ShowTab(3);
  Dialog(kStorageDialogId, 400, 0, 200, 400);
  Press(1, WM_LBUTTONDOWN);
  EXPECT_EQ(table.shown.size(), 1u);
}

// The pet combine items share the stage's countdown with the keyboard's combine: a use sends
// 644 for its cell and starts the countdown, and until the stage has counted it down the next
// use (or a combine the keyboard started) is refused.
TEST_F(BagPressChecksTest, APetCombineItemWaitsForTheStagesSharedCountdown) {
  test::StringTableFixture texts({1020090, 1073032});
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(14, 7810511, u"Pet Draught").Field(5, 1u), 14);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  PetRecord pet;
  pet.id = 9210011;
  ASSERT_TRUE(GetItemDatabase().pets.Append(pet));
  Cell(0, 10).itemId = pet.id;  // the worn pet the draught needs
  ShowTab(5);
  Put(5, 2, 7810511, 3);
  state_->Pets().pet1State.summonedItemId = 8800001;
  stage_.LocalPlayer = &player_;
  g_pMyStage = &stage_;
  stage_.Actions().OwnPetCombineCooldown = 120;  // the keyboard's combine runs
  Press(2, WM_RBUTTONDOWN);
  EXPECT_EQ(LastNotice(), u"T1020090");
  EXPECT_TRUE(sent_.sent.empty());

  stage_.Actions().OwnPetCombineCooldown = 0;
  player_.m_riding = 1;
  MainNoticeLines.count = 0;
  Press(2, WM_RBUTTONDOWN);
  EXPECT_EQ(LastNotice(), u"T1073032") << "no combine while riding";
  EXPECT_TRUE(sent_.sent.empty());

  player_.m_riding = 0;
  MainNoticeLines.count = 0;
  Press(2, WM_RBUTTONDOWN);
  EXPECT_EQ(OnlyBody(644).at(0), 2) << "the item's cell";
  EXPECT_EQ(stage_.Actions().OwnPetCombineCooldown, 400);
  sent_.sent.clear();
  Press(2, WM_RBUTTONDOWN);
  EXPECT_EQ(LastNotice(), u"T1020090");
  EXPECT_TRUE(sent_.sent.empty());
}

}  // namespace
}  // namespace vaelmoor
