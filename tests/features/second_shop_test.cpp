// The second kind of private shop: the seller's sale report and layout, the buyer's goods.
#include "features/field_handlers/second_shop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "features/features_test_fixture.h"
#include "features/features_wiring.h"
#include "field/field_own_state_port.h"
#include "field/own_state_messages.h"
#include "field/shop_parcel_port.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"
#include "state/state_field_own_state.h"

namespace vaelmoor::test {
namespace {

// Hands the shop messages 430, 432 and 421 to the installed features and checks the personal shop
// window they rebuild. The sale report and the own list fill the seller's side: both store their
// rows in the same trade table, and the window lists them from there. The goods message opens the
// buyer's side, but only for the owner the player asked to view, only on certain maps and not
// while the NPC shop is open. The fixture's dialogs and info record are reached through global
// pointers, so these are set before each test and cleared after it.
constexpr int32_t kOwner = 321;

// The shop and bag dialogs are members, and the GUI manager's list holds only their addresses;
// TearDown empties the list before the members are destroyed.
class SecondShopTest : public FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    ResetGuiState();
    ClearRecentSystemMessages();
    info_->loaded = 1;
    g_pMyInfoState = info_.get();
    shop_.id = kPersonalShopDialogId;
    // The title edit and button 1 belong to the window from the start. The layouts only show or
    // hide them, while the lists and the other buttons are added by the rebuild.
    shop_.AddIMEEditBox(kPersonalShopTitleEdit, u"", 20, 140, 26, 42, 188, 14, 1, nullptr);
    shop_.AddButton(1, 0, 0, nullptr, 0, 1, nullptr);
    bag_.id = kInventoryDialogId;
    bag_.width = 200;
    GUIManager.dialogList.Add(&shop_);
    GUIManager.dialogList.Add(&bag_);
    InstallFeatures();
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    ClearRecentSystemMessages();
    ResetGuiState();
    ResetGameDataState();
    g_pMyInfoState = nullptr;
    SetShopParcelPort(nullptr);
    FeaturesTest::TearDown();
  }
  // Goods rows whose item id is 5000 + i.
  static void PutRows(uint8_t* at) {
    // Fifteen rows of 128 bytes take 1920 bytes, with the item id first in each row; the last row
    // holds 5014.
    for (uint32_t i = 0; i < 15; ++i) PutLe32(at + 128 * i, 5000 + i);
  }
  // The rows start at 40, so 40 + 1920 gives the 1960 bytes of the whole report.
  static std::vector<uint8_t> Sale(int32_t seller, int64_t money) {
    std::vector<uint8_t> m(1960);
    WriteFieldMsgHeader(m.data(), 430, 1960, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(seller));
    // The 64-bit money goes out as two words, the low half at 16 and the high half at 20.
    PutLe32(m.data() + 16, static_cast<uint32_t>(money));
    PutLe32(m.data() + 20, static_cast<uint32_t>(money >> 32));
    PutLe32(m.data() + 24, 8010001);
    PutLe32(m.data() + 28, 3);
    PutRows(m.data() + 40);
    return m;
  }
  // The rows start at 56, which leaves 40 bytes for the title from 16 on. The title is copied
  // without its end, and the zeros already in the buffer close it, so it must stay shorter than
  // 40.
  static std::vector<uint8_t> Goods(int32_t owner, const char* title) {
    std::vector<uint8_t> m(1976);
    WriteFieldMsgHeader(m.data(), 432, 1976, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(owner));
    std::memcpy(m.data() + 16, title, std::strlen(title));
    PutRows(m.data() + 56);
    return m;
  }
  // A missing list gives the same empty result as a list without rows; a test that needs to know
  // the difference has to look up the control itself.
  std::vector<int32_t> ListIds(uint32_t id) {
    std::vector<int32_t> ids;
    if (CGUIListBoxPShop* list = shop_.GetPShopListBox(id))
      for (int32_t i = 0; i < list->GetItemCount(); ++i)
        ids.push_back(list->GetItem(i)->SummaryItemId());
    return ids;
  }
  // False for a hidden control and for a missing one alike.
  bool Shown(uint32_t id) {
    const CGUIControl* c = shop_.GetControlById(id);
    return c != nullptr && c->visible != 0;
  }
  std::u16string StaticText(uint32_t id) {
    auto* s = dynamic_cast<CGUIStatic*>(shop_.GetControlById(id));
    return s != nullptr ? std::u16string(s->text) : u"<none>";
  }

  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  CGUIDialog shop_, bag_;
  // The notice for a sale is given a real format, so the test can see the item's name and count
  // put into it; 1130042 simply reads "T1130042".
  StringTableFixture shop_texts_{{1130042}, {{1040001, "sold %s x %d"}}};
};

std::vector<int32_t> Ids5000() {
  std::vector<int32_t> ids;
  for (int32_t i = 0; i < 15; ++i) ids.push_back(5000 + i);
  return ids;
}

TEST(ShopKindTest, ValuesMapToTheSmallShopTheirKindOrNone) {
  struct Case {
    int32_t value;
    uint8_t kind;
  };
  // Negative values give 255, meaning no shop kind. Values 0 and 3 both give 1, and above that the
  // result is two less than the value: 4 gives 2 and 9 gives 7.
  for (const Case& c :
       {Case{-1, 255}, Case{-7, 255}, Case{0, 1}, Case{3, 1}, Case{4, 2}, Case{9, 7}})
    EXPECT_EQ(ShopKindFromValue(c.value), c.kind) << c.value;
}

TEST_F(SecondShopTest, TheSaleReportStoresRowsAndMoneyAndRebuildsTheSellerLayout) {
  // The report carries only the item's number, so the database needs a record for 8010001 before
  // the notice can say "Gem".
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(0, 8010001, u"Gem"), 0);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  bag_.visible = 1;
  // 3 * 4294967296 + 7 is 12884901895. Both halves are in use, so reading only the low one would
  // give 7.
  const int64_t money = (int64_t{3} << 32) + 7;
  GetShopParcelPort().OnFieldMsg430(Sale(kOwnId, money).data());
  const auto lines = Notices(0, 255, 0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(std::get<0>(lines[0]), u"sold Gem x 3");
  EXPECT_EQ(std::get<4>(lines[0]), 1600);
  EXPECT_EQ(info_->Trade().pshopMoney, money);
  EXPECT_EQ(GetLe32(info_->Trade().msg421Table[14].data()), 5014u);
  EXPECT_EQ(ListIds(kPersonalShopSellList), Ids5000());
  EXPECT_EQ(StaticText(kPersonalShopMoney), u"12884901895") << "the money of this report";
  EXPECT_TRUE(Shown(kPersonalShopSellStartButton));
  EXPECT_TRUE(Shown(kPersonalShopSellCancelButton));
  EXPECT_TRUE(Shown(1));
  EXPECT_TRUE(Shown(kPersonalShopTitleEdit));
  EXPECT_EQ(bag_.x, 116);
  EXPECT_EQ(bag_.y, 150);

  // In this state the rebuilt window has button 15223 in place of the start button and hides
  // button 1. The start button is checked for null because Shown could not tell removed from
  // hidden.
  info_->Trade().StallState = 2;
  RebuildShopSellerEx(*stage_);
  EXPECT_EQ(shop_.GetControlById(kPersonalShopSellStartButton), nullptr) << "rebuilt from scratch";
  EXPECT_TRUE(Shown(15223));
  EXPECT_FALSE(Shown(1));
}

// The own shop's list message stores its fifteen rows, and the window lists them at once.
TEST_F(SecondShopTest, TheOwnShopsListMessageRebuildsTheSellerWindow) {
  // A 12-byte header and the 1920 bytes of rows make 1932.
  std::vector<uint8_t> m(1932);
  WriteFieldMsgHeader(m.data(), 421, 1932, 0);
  PutRows(m.data() + 12);
  StateFieldOwnState own_state;
  SetFieldOwnStatePort(&own_state);
  OnOwnStateMessage(421, m.data(), m.size());
  // The port is a local object, so the global pointer to it is cleared before it goes out of
  // scope.
  SetFieldOwnStatePort(nullptr);
  EXPECT_EQ(GetLe32(info_->Trade().msg421Table[14].data()), 5014u);
  EXPECT_EQ(ListIds(kPersonalShopSellList), Ids5000());
  EXPECT_TRUE(Shown(kPersonalShopSellStartButton));
}

TEST_F(SecondShopTest, AnotherSellersReportChangesNothing) {
  GetShopParcelPort().OnFieldMsg430(Sale(kOwnId + 1, 9).data());
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(info_->Trade().pshopMoney, 0);
  // The list control is created by the rebuild, so its absence shows that the seller's layout was
  // never built.
  EXPECT_EQ(shop_.GetControlById(kPersonalShopSellList), nullptr);
}

TEST_F(SecondShopTest, TheGoodsOfTheRequestedOwnerShowTheBuyerLayoutOnShopMaps) {
  // The goods are accepted only if their owner matches the id stored here when the player asked to
  // see a shop.
  info_->Trade().pshopViewedId = kOwner;
  GetStageState().CurrentTheme = 64;
  GetStageState().CurrentStage = 91;
  GetShopParcelPort().OnFieldMsg432(Goods(kOwner, "Rook's wares").data());
  EXPECT_EQ(shop_.visible, 1);
  EXPECT_EQ(shop_.gameValues[0], 1);
  EXPECT_EQ(ListIds(kPersonalShopBrowseList), Ids5000());
  EXPECT_TRUE(Shown(kPersonalShopBuyButton));
  EXPECT_TRUE(Shown(kPersonalShopOutButton));
  // The edit field is the seller's; a buyer sees the title as plain text instead.
  EXPECT_FALSE(Shown(kPersonalShopTitleEdit));
  EXPECT_EQ(StaticText(kPersonalShopBrowseTitle), u"Rook's wares");
}

TEST_F(SecondShopTest, GoodsElsewhereOrOfAnotherOwnerAreIgnoredAndTheNpcShopRefuses) {
  info_->Trade().pshopViewedId = kOwner;
  // The owner is the right one here, so it is the map that turns the goods away.
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 10;
  GetShopParcelPort().OnFieldMsg432(Goods(kOwner, "x").data());
  EXPECT_EQ(shop_.visible, 0);
  GetStageState().CurrentStage = 55;
  // On stage 55 the map no longer stands in the way, as the last step shows, and now the wrong
  // owner is the reason.
  GetShopParcelPort().OnFieldMsg432(Goods(kOwner + 1, "x").data());
  EXPECT_EQ(shop_.visible, 0);

  CGUIDialog npc_shop;
  npc_shop.id = kNpcShopDialogId;
  npc_shop.visible = 1;
  GUIManager.dialogList.Add(&npc_shop);
  GetShopParcelPort().OnFieldMsg432(Goods(kOwner, "x").data());
  EXPECT_EQ(shop_.visible, 0);
  // Exactly one message in all: the refusals for the map and the owner were silent, and only the
  // open NPC shop tells the player why.
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"T1130042");
  // The NPC shop's dialog lives only in this test, and TearDown runs after it is gone, so the list
  // must drop its address here.
  GUIManager.dialogList.RemoveAll();
}

}  // namespace
}  // namespace vaelmoor::test
