// The private shop's messages: the seller's setup, the signs of opened and closed shops, the
// sale update with its quick slots, and the goods a buyer browses.
#include "features/field_handlers/private_shop_messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "features/features_test_fixture.h"
#include "features/features_wiring.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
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
#include "objects/my_player_object.h"
#include "stage/my_stage_mouse_data.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"
#include "support/loopback_server.h"
#include "support/quick_slots_port_fake.h"
#include "ui/dialogs/dialog_callback.h"
#include "ui/events/gui_event_table.h"
#include "ui/personal_shop/personal_shop_dialogs.h"
#include "ui/ui_state.h"
#include "ui/ui_wiring.h"

namespace vaelmoor::test {
namespace {

// Id of the other player whose shop these tests use, kept apart from kOwnId because the same
// message types act differently on the own shop.
constexpr int32_t kShopOwner = 321;

// The buffer starts as zeros, so a field that a test leaves unwritten reads as 0. The type goes
// into the header at offset 2, where Dispatch reads it back.
std::vector<uint8_t> ShopMessage(uint16_t type, uint16_t size) {
  std::vector<uint8_t> m(size);
  WriteFieldMsgHeader(m.data(), type, size, 0);
  return m;
}
// Type 208 holds the owner at offset 12, the value at 16 and the title from 20 to the end at 60.
// The title is copied without its zero, so it must stay under 40 bytes to leave one of the
// buffer's zeros behind it.
std::vector<uint8_t> ShopOpened(int32_t owner, int32_t value, const char* title = "Shop") {
  auto m = ShopMessage(208, 60);
  PutLe32(m.data() + 12, static_cast<uint32_t>(owner));
  PutLe32(m.data() + 16, static_cast<uint32_t>(value));
  std::memcpy(m.data() + 20, title, std::strlen(title));
  return m;
}
// Writes one number at offset 12. For type 206 the tests pass the count of sale entries there, not
// an owner; for 209, 210 and 212 it is the shop owner's id.
std::vector<uint8_t> OwnerMessage(uint16_t type, uint16_t size, int32_t owner) {
  auto m = ShopMessage(type, size);
  PutLe32(m.data() + 12, static_cast<uint32_t>(owner));
  return m;
}

// Runs the shop messages against a hand-built shop window and bag, with the player's info and own
// player object put in place of the game's globals.
class PrivateShopTest : public FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    ResetGuiState();
    ClearRecentSystemMessages();
    info_->loaded = 1;
    g_pMyInfoState = info_.get();
    own_.serverId = kOwnId;
    stage_->LocalPlayer = &own_;
    shop_.id = kPersonalShopDialogId;
    shop_.AddIMEEditBox(kPersonalShopTitleEdit, u"My shop", 20, 140, 26, 42, 188, 14, 1, nullptr);
    bag_.id = kInventoryDialogId;
    bag_.width = 200;
    // The list is given pointers to fixture members, so TearDown empties it before those members
    // are destroyed.
    GUIManager.dialogList.Add(&bag_);
    GUIManager.dialogList.Add(&shop_);
    PrivateShopState = 0;
    // Registers the message handlers; Dispatch finds them by type through FeatureMessage.
    InstallFeatures();
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    ClearRecentSystemMessages();
    PrivateShopState = 0;
    ResetGuiState();
    stage_->LocalPlayer = nullptr;
    g_pMyInfoState = nullptr;
    FeaturesTest::TearDown();
  }
  // The message through the handler registered for its type, `available` bytes of it (all
  // when 0).
  static void Dispatch(const std::vector<uint8_t>& m, size_t available = 0) {
    // A smaller `available` shortens just the length passed on, while the buffer stays whole. With
    // 12 of a setup's 16 bytes, the count at offset 12 is still in memory but must not be used.
    FeatureMessage(GetLe16(m.data() + 2), m.data(), available != 0 ? available : m.size());
  }
  CGUIListBoxPShop* List(uint32_t id) { return shop_.GetPShopListBox(id); }
  // Reads the control's own flag, not the window's. A control that does not exist also counts as
  // not shown, so a false result does not prove that it was created.
  bool Shown(uint32_t id) {
    const CGUIControl* c = shop_.GetControlById(id);
    return c != nullptr && c->visible != 0;
  }
  std::u16string StaticText(uint32_t id) {
    auto* s = dynamic_cast<CGUIStatic*>(shop_.GetControlById(id));
    return s != nullptr ? std::u16string(s->text) : u"<none>";
  }
  // Tests compare the whole list, so an extra or repeated system message fails them too.
  static std::vector<std::u16string> Boxes() {
    std::vector<std::u16string> texts;
    for (const SystemMessageRecord& r : RecentSystemMessages()) texts.push_back(r.text);
    return texts;
  }

  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  jObject_MyPlayer own_;
  CGUIDialog shop_, bag_;
  StringTableFixture shop_texts_{{1040030, 1040034, 1040038, 1040054, 1130042}};
};

TEST_F(PrivateShopTest, TheSetupShowsTheSellerLayoutWithItsEmptyEntries) {
  auto m = OwnerMessage(206, 16, 4);
  Dispatch(m);
  EXPECT_EQ(shop_.visible, 1);
  EXPECT_EQ(shop_.focus, 1);
  EXPECT_TRUE(Shown(kPersonalShopSellStartButton));
  EXPECT_TRUE(Shown(kPersonalShopSellCancelButton));
  EXPECT_TRUE(Shown(kPersonalShopTitleEdit));
  ASSERT_NE(List(kPersonalShopSellList), nullptr);
  EXPECT_EQ(List(kPersonalShopSellList)->GetItemCount(), 4);
  EXPECT_TRUE(List(kPersonalShopSellList)->GetItem(3)->IsFree());
  EXPECT_EQ(StaticText(kPersonalShopMoney), u"0");
  EXPECT_EQ(bag_.visible, 1);
  EXPECT_EQ(bag_.x, 116);
  EXPECT_EQ(bag_.y, 150);
  // State 1 means the shop is set up but not yet open; the opened sign for the own player raises
  // it to 2.
  EXPECT_EQ(PrivateShopState, 1);
}

// A message cut short reaches its handler padded with the layout's zeros, never read past: a
// setup without its count sets nothing up, and a sign without its value opens no shop.
TEST_F(PrivateShopTest, AShortMessageReadsAsZerosPastItsEnd) {
  // Twelve bytes end just before the count, so it reads as 0 and the setup is ignored, though the
  // buffer itself says 4.
  Dispatch(OwnerMessage(206, 16, 4), 12);
  EXPECT_EQ(shop_.visible, 0);
  EXPECT_EQ(PrivateShopState, 0);
  Dispatch(OwnerMessage(206, 16, 4));
  EXPECT_EQ(shop_.visible, 1);
}

TEST_F(PrivateShopTest, TheSetupRefusesAnOpenShopIgnoresNoEntriesAndHoldsFifteen) {
  PrivateShopState = 2;
  Dispatch(OwnerMessage(206, 16, 4));
  EXPECT_EQ(shop_.visible, 0);
  ASSERT_EQ(Notices(255, 50, 50).size(), 1u);
  EXPECT_EQ(std::get<0>(Notices(255, 50, 50)[0]), u"");
  // Back to 0 first, or the open shop would refuse the next setup and the zero count would never
  // be what is tested.
  PrivateShopState = 0;
  Dispatch(OwnerMessage(206, 16, 0));
  EXPECT_EQ(shop_.visible, 0);
  Dispatch(OwnerMessage(206, 16, 5000000));
  ASSERT_NE(List(kPersonalShopSellList), nullptr);
  EXPECT_EQ(List(kPersonalShopSellList)->GetItemCount(), 15)
      << "a count past the list is held to 15";
}

TEST_F(PrivateShopTest, AnOpenedShopSignsItsOwnerAndOpensTheOwnShop) {
  jObject_Player& other = PlacePlayer(4, kShopOwner, 100, 100, 1);
  // The sign's kind comes from the value: 4 gives kind 2 here, -1 gives -1, and 3 gives kind 1 for
  // the own shop below.
  Dispatch(ShopOpened(kShopOwner, 4, "Rook's"));
  EXPECT_EQ(other.m_marks.shopSignKind, 2);
  EXPECT_EQ(std::u16string(other.m_marks.shopTitle.view()), u"Rook's");
  Dispatch(ShopOpened(kShopOwner, -1));
  EXPECT_EQ(other.m_marks.shopSignKind, -1) << "kind 255";

  // The own shop goes through its setup before its sign, since opening changes the seller layout:
  // the start button goes and the cancel button stays.
  Dispatch(OwnerMessage(206, 16, 3));
  // Cooldown and speed start away from 0, so the checks below show that opening clears both.
  GetStageState().PShopCooldown = 90;
  own_.speed = 3.0f;
  Dispatch(ShopOpened(kOwnId, 3, "Mine"));
  EXPECT_EQ(own_.m_marks.shopSignKind, 1);
  EXPECT_EQ(std::u16string(own_.m_marks.shopTitle.view()), u"Mine");
  EXPECT_EQ(PrivateShopState, 2);
  EXPECT_FALSE(Shown(kPersonalShopSellStartButton));
  EXPECT_TRUE(Shown(kPersonalShopSellCancelButton));
  EXPECT_FLOAT_EQ(own_.speed, 0.0f);
  EXPECT_EQ(GetStageState().PShopCooldown, 0);
}

TEST_F(PrivateShopTest, AFailedOpeningTellsOrClosesTheOwnShop) {
  Dispatch(OwnerMessage(206, 16, 3));
  // Value -3 only tells the player and leaves the window up; -2, further down, closes the shop.
  Dispatch(ShopOpened(kOwnId, -3));
  EXPECT_EQ(Boxes(), std::vector<std::u16string>{u"T1040054"});
  EXPECT_EQ(shop_.visible, 1);

  // A mark is set by hand so that closing can be seen to reset it to -1, along with removing the
  // sell list and emptying the title.
  info_->Trade().tradeMarksB[0] = {1, 2};
  Dispatch(ShopOpened(kOwnId, -2));
  EXPECT_EQ(PrivateShopState, 0);
  EXPECT_EQ(shop_.visible, 0);
  EXPECT_EQ(shop_.GetControlById(kPersonalShopSellList), nullptr);
  EXPECT_EQ(shop_.GetIMEEditBox(kPersonalShopTitleEdit)->buffer.GetLength(), 0);
  EXPECT_EQ(info_->Trade().tradeMarksB[0].a, -1);
}

TEST_F(PrivateShopTest, AClosedShopLosesItsSignAndItsBuyerIsTold) {
  jObject_Player& other = PlacePlayer(4, kShopOwner, 100, 100, 1);
  other.m_marks.shopSignKind = 2;
  Dispatch(OwnerMessage(209, 16, kShopOwner));
  EXPECT_EQ(other.m_marks.shopSignKind, 0);
  EXPECT_TRUE(Boxes().empty()) << "not viewed: only the sign goes";

  // Stands in for browsing: the closing message shuts the window when its owner matches
  // VisitedShopOwnerId, which then returns to -1.
  shop_.visible = 1;
  GetStageState().VisitedShopOwnerId = kShopOwner;
  Dispatch(OwnerMessage(209, 16, kShopOwner));
  EXPECT_EQ(shop_.visible, 0);
  EXPECT_EQ(GetStageState().VisitedShopOwnerId, -1);
  EXPECT_EQ(Boxes(), std::vector<std::u16string>{u"T1040034"});

  own_.m_marks.shopSignKind = 1;
  PrivateShopState = 2;
  Dispatch(OwnerMessage(209, 16, kOwnId));
  EXPECT_EQ(own_.m_marks.shopSignKind, 0);
  EXPECT_EQ(PrivateShopState, 0);
}

TEST_F(PrivateShopTest, TheSaleSetsQuantitiesReleasesMarkedQuickSlotsAndShowsTheMoney) {
  QuickSlotsPortFake slots;
  Dispatch(OwnerMessage(206, 16, 3));
  // Each mark is a pair that a quick slot repeats in its last two numbers. The pair {2, 8} matches
  // the second slot as well, yet its item id keeps that slot.
  info_->Trade().tradeMarksB[0] = {2, 7};
  info_->Trade().tradeMarksB[1] = {2, 8};
  slots.banks[QuickSlotsPort::kLive][0] = {8800001, 2, 7};
  slots.banks[QuickSlotsPort::kLive][1] = {8910000, 2, 8};  // outside the leaving ranges
  slots.banks[QuickSlotsPort::kSecondBar][5] = {1100005, 2, 7};
  auto m = OwnerMessage(210, 324, kOwnId);
  // The money is 64 bits wide, low half at 16 and high half at 20: 5 + 1 * 4294967296 =
  // 4294967301.
  PutLe32(m.data() + 16, 5);
  PutLe32(m.data() + 20, 1);
  // Fifteen quantities lie 20 bytes apart from offset 28. The list keeps its three entries, and
  // entry 2 takes 10 + 2 = 12.
  for (uint32_t i = 0; i < 15; ++i) PutLe32(m.data() + 28 + 20 * i, 10 + i);
  Dispatch(m);
  ASSERT_EQ(List(kPersonalShopSellList)->GetItemCount(), 3);
  EXPECT_EQ(List(kPersonalShopSellList)->GetItem(2)->value, 12);
  // The unary plus makes a temporary value, so the macro does not bind a reference to the slot's
  // field itself.
  EXPECT_EQ(+slots.banks[QuickSlotsPort::kLive][0].itemId, -1);
  EXPECT_EQ(+slots.banks[QuickSlotsPort::kLive][1].itemId, 8910000);
  EXPECT_EQ(+slots.banks[QuickSlotsPort::kSecondBar][5].itemId, -1);
  EXPECT_EQ(StaticText(kPersonalShopMoney), u"4294967301");

  // Another seller's update, or a hidden window, changes nothing.
  auto other = OwnerMessage(210, 324, kShopOwner);
  PutLe32(other.data() + 28, 99);
  Dispatch(other);
  EXPECT_EQ(List(kPersonalShopSellList)->GetItem(0)->value, 10);
}

TEST_F(PrivateShopTest, GoodsShowOnlyOnShopMapsForTheRequestedOwner) {
  PlacePlayer(4, kShopOwner, 100, 100, 1).m_marks.shopSignKind = 1;
  stage_->MouseData().ShopOwnerId = kShopOwner;
  // Goods records start at offset 56 and are 120 bytes each, so fifteen of them end exactly at 56
  // + 15 * 120 = 1856.
  auto goods = OwnerMessage(212, 1856, kShopOwner);
  std::memcpy(goods.data() + 16, "Rook's", 6);
  for (uint32_t i = 0; i < 15; ++i) PutLe32(goods.data() + 56 + 120 * i, 7000 + i);
  // Neither pair is a shop map; theme 1 with stage 52, used below, is one. The requested owner
  // already matches, so the map alone stops the goods.
  for (const auto& [theme, map] : {std::pair{1, 10}, std::pair{64, 91}}) {
    GetStageState().CurrentTheme = theme;
    GetStageState().CurrentStage = map;
    Dispatch(goods);
    EXPECT_EQ(shop_.visible, 0) << theme << "/" << map;
  }
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 52;
  stage_->MouseData().ShopOwnerId = kShopOwner + 1;
  Dispatch(goods);
  EXPECT_EQ(shop_.visible, 0) << "not the requested owner";

  stage_->MouseData().ShopOwnerId = kShopOwner;
  Dispatch(goods);
  EXPECT_EQ(shop_.visible, 1);
  EXPECT_EQ(GetStageState().VisitedShopOwnerId, kShopOwner);
  ASSERT_NE(List(kPersonalShopBrowseList), nullptr);
  EXPECT_EQ(List(kPersonalShopBrowseList)->GetItemCount(), 6) << "the small shop's six goods";
  EXPECT_EQ(List(kPersonalShopBrowseList)->GetItem(5)->SummaryItemId(), 7005);
  EXPECT_TRUE(Shown(kPersonalShopBuyButton));
  EXPECT_TRUE(Shown(kPersonalShopOutButton));
  EXPECT_FALSE(Shown(kPersonalShopTitleEdit));
  EXPECT_EQ(StaticText(kPersonalShopBrowseTitle), u"Rook's");

  // The sign's kind decides how many goods are listed. The same message gave six for kind 1,
  // ending at 7005, and gives all fifteen for kind 2.
  g_pProject->players[4].m_marks.shopSignKind = 2;
  Dispatch(goods);
  EXPECT_EQ(List(kPersonalShopBrowseList)->GetItemCount(), 15);
}

TEST_F(PrivateShopTest, TheNpcShopRefusesTheGoods) {
  GetStageState().CurrentStage = 55;
  stage_->MouseData().ShopOwnerId = kShopOwner;
  CGUIDialog npc_shop;
  npc_shop.id = kNpcShopDialogId;
  npc_shop.visible = 1;
  GUIManager.dialogList.Add(&npc_shop);
  Dispatch(OwnerMessage(212, 1856, kShopOwner));
  EXPECT_EQ(shop_.visible, 0);
  EXPECT_EQ(Boxes(), std::vector<std::u16string>{u"T1130042"});
  // npc_shop is local and dies before TearDown, so the list must drop its pointer here. The checks
  // above are EXPECTs, which let the test reach this line after a failure.
  GUIManager.dialogList.RemoveAll();
}

// The shop window the client builds, so the messages and the window's buttons meet on one
// dialog, as they do in play.
class OwnShopWindowTest : public PrivateShopTest {
 protected:
  // The hand-built shop_ leaves the list so that the client's own window takes its place. List,
  // Shown and StaticText still read shop_, so tests of this class must go through Window().
  void SetUp() override {
    PrivateShopTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(LinkFieldServer(server_));
    GUIManager.dialogList.RemoveAll();
    GUIManager.dialogList.Add(&bag_);
    BuildPersonalShopDialog();
    GetGuiEventTable().Clear();
    InstallUi();
  }
  void TearDown() override {
    GetGuiEventTable().Clear();
    ResetUiState();
    PrivateShopState = 0;
    PrivateShopTest::TearDown();
  }
  static CGUIDialog& Window() { return GetPersonalShopDialogs().PersonalShopDialog; }
  // A missing control ends Press alone, not the calling test, because ASSERT_NE returns from the
  // function it stands in.
  static void Press(uint32_t id) {
    CGUIControl* c = Window().GetControlById(id);
    ASSERT_NE(c, nullptr);
    OnGUIEvent(kGuiEventClicked, id, c);
  }
  // Gives the types of everything sent so far, not just since the last call. The type occupies
  // bytes 2 and 3, hence the minimum size of 4.
  std::vector<uint16_t> SentTypes() {
    std::vector<uint16_t> types;
    for (const auto& m : ClientMessages(server_, 0))
      if (m.size() >= 4) types.push_back(GetLe16(m.data() + 2));
    return types;
  }
  // An older notice would be returned again if a press added none, so successive presses should
  // expect different texts.
  static std::u16string NewestNotice() {
    const auto lines = Notices();
    return lines.empty() ? u"<none>" : std::get<0>(lines.back());
  }

  LoopbackServer server_;
};

// The own shop's state that the setup and the opened sign write is the one the window's
// buttons test: an open shop refuses a second opening and buying, and closing the window
// closes the shop on the server.
TEST_F(OwnShopWindowTest, TheWindowsButtonsSeeTheOwnShopTheMessagesOpened) {
  Dispatch(OwnerMessage(206, 16, 4));
  ASSERT_EQ(PrivateShopState, 1);
  Dispatch(ShopOpened(kOwnId, 3, "Mine"));
  ASSERT_EQ(PrivateShopState, 2);
  ASSERT_EQ(Window().visible, 1);

  // Press needs the control to exist, so the test puts a buy button on the seller's window itself.
  Window().AddButton(kPersonalShopBuyButton, 10, 10, nullptr, 0, 0, nullptr);
  Press(kPersonalShopBuyButton);
  EXPECT_EQ(NewestNotice(), u"T1040030") << "no buying from others while the own shop is open";
  Press(kPersonalShopSellStartButton);
  EXPECT_EQ(NewestNotice(), u"T1040038") << "the shop is open already";
  // Both refusals happen in the client, before anything reaches the server.
  EXPECT_TRUE(SentTypes().empty());

  // Control 1 closes the window. The three messages must leave in this order, starting with 209,
  // the type that also announces a closed shop.
  Press(1);
  EXPECT_EQ(SentTypes(), (std::vector<uint16_t>{209, 215, 435}));
  EXPECT_EQ(PrivateShopState, 0);
  EXPECT_EQ(Window().visible, 0);
}

}  // namespace
}  // namespace vaelmoor::test
