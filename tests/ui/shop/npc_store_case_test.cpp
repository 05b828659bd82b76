// The NPC store: the store button, its tabs, the buy button and the count box that follows.
#include "ui/shop/npc_store_case.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "gamedata/item_database.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "gui/shop_state.h"
#include "platform/paths.h"
#include "platform/window_messages.h"
#include "scripting/scripting_state.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/state_state.h"
#include "support/map_location_port_fake.h"
#include "support/shop_state_port_fake.h"
#include "support/string_table_fixture.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_writer.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/number_entry_request.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/shop/npc_shop_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Takes the NPC store from its button through tabs, purchase, count box and buy-back list, using
// tables and an item file written for the test. SetUp makes the map, the NPC and the list row
// agree, so PressStoreButton opens the store; a test then breaks one condition or goes on with
// Select and Buy. Purchases leave as message 965, and buy-back requests as 755. Tests that inspect
// those messages call ConnectField first.
constexpr int32_t kStoreNpc = 4000001;
constexpr uint32_t kStoreId = 31;
constexpr int32_t kStoreBlade = 8010001;    // does not stack: bought one at a time
constexpr int32_t kStoreDraught = 8800101;  // stacks: the count box asks how many

// One record of tb_NpcStoreL.tbl, in column order. theme and stage tie the store to a map. A zero
// in tabs hides that radio; another number becomes the radio's value.
struct StoreListRow {
  int32_t id;
  uint32_t store;
  int32_t npc;
  uint16_t theme;
  uint8_t stage, enabled;
  std::array<uint8_t, 5> tabs;
  std::string title;
};
// One record of tb_NpcStoreItem.tbl, joined to the list by store. tab is the radio's position
// counted from 1, not its value: the first radio has value 3 here and still lists the goods of tab
// 1.
struct StoreGoodsRow {
  int32_t id;
  uint32_t store;
  uint8_t enabled, tab;
  int32_t item;
  uint32_t price;
  uint8_t kind;
  int32_t cost;
};

class NpcStoreTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    BuildNpcSayDialog();
    BuildNpcShopDialog();
    BuildShopRepurchaseDialog();
    BuildPvpPointShopDialog();
    BuildInventoryDialog();
    BuildSecondSmallInputDialog();
    state_->loaded = 1;
    // These match the theme and stage of the list row below; with another stage the store button
    // opens nothing.
    map_.theme = 1;
    map_.stage = 1;
    NpcIndex[kStoreNpc] = &npc_;
    // The store number comes from the scripting state, while the NPC id comes with the pressed
    // button.
    GetScriptingState().NewShopKind = static_cast<int32_t>(kStoreId);
    test::ItemFileWriter file;
    file.Add(test::ItemRecordWriter(0, kStoreBlade, u"Blade"), 0)
        .Add(test::ItemRecordWriter(6, kStoreDraught, u"Draught").Field(11, 50), 6);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
    Lists({{5, kStoreId, kStoreNpc, 1, 1, 1, {3, 0, 5, 0, 0}, "Moor Wares"}});
    // Only rows 11 and 12 belong on the opening tab: row 13 is on tab 2 and row 14 belongs to
    // another store.
    Goods({{11, kStoreId, 1, 1, kStoreBlade, 100, 0, -1},
           {12, kStoreId, 1, 1, kStoreDraught, 20, 0, -1},
           {13, kStoreId, 1, 2, 8010002, 70, 0, -1},
           {14, kStoreId + 1, 1, 1, 8010003, 90, 0, -1}});
  }
  void TearDown() override {
    // The tables and the item database are global, so they are dropped here to keep one test's
    // rows out of the next.
    g_pNpcStorelTbl.reset();
    g_pNpcStoreItemTbl.reset();
    GetItemDatabase() = ItemDatabase{};
    test::UiCaseTest::TearDown();
  }
  // Writes the rows to the table file and loads it in place of the current table. A second call
  // replaces the earlier rows and does not add to them.
  static void Lists(const std::vector<StoreListRow>& rows) {
    TblFileWriter table;
    // The column types must match the writes below in kind and order: 5 goes with U32, 3 with U16,
    // 1 with U8 and 7 with Text.
    table.Column(5, "nID").Column(5, "store").Column(5, "npc").Column(3, "theme");
    for (const char* c : {"stage", "enabled", "t1", "t2", "t3", "t4", "t5"}) table.Column(1, c);
    table.Column(7, "title");
    for (const StoreListRow& r : rows) {
      table.Record()
          .U32(static_cast<uint32_t>(r.id))
          .U32(r.store)
          .U32(static_cast<uint32_t>(r.npc))
          .U16(r.theme)
          .U8(r.stage)
          .U8(r.enabled);
      for (uint8_t t : r.tabs) table.U8(t);
      table.Text(r.title);
    }
    table.WriteChart("tb_NpcStoreL.tbl");
    // Comes between writing and loading, so that a path looked up before the file existed is not
    // used again.
    ClearPathCache();
    g_pNpcStorelTbl = std::make_unique<NpcStorelTbl>();
  }
  // Works like Lists for the goods table. A cost of -1 is written as 0xFFFFFFFF, and the display
  // and discount columns are set to 0.
  static void Goods(const std::vector<StoreGoodsRow>& rows) {
    TblFileWriter table;
    table.Column(5, "nID").Column(5, "store").Column(1, "enabled").Column(1, "tab");
    table.Column(5, "item").Column(5, "price").Column(1, "kind").Column(5, "cost");
    table.Column(1, "display").Column(1, "discount");
    for (const StoreGoodsRow& r : rows)
      table.Record()
          .U32(static_cast<uint32_t>(r.id))
          .U32(r.store)
          .U8(r.enabled)
          .U8(r.tab)
          .U32(static_cast<uint32_t>(r.item))
          .U32(r.price)
          .U8(r.kind)
          .U32(static_cast<uint32_t>(r.cost))
          .U8(0)
          .U8(0);
    table.WriteChart("tb_NpcStoreItem.tbl");
    ClearPathCache();
    g_pNpcStoreItemTbl = std::make_unique<NpcStoreItemTbl>();
  }
  static CGUIDialog& Npc() { return GetNpcQuestDialogs().NpcSayDialog; }
  static CGUIDialog& Shop() { return GetNpcShopDialogs().NpcShopDialog; }
  static CGUIDialog& Entry() { return GetSystemDialogs().SecondSmallInputDialog; }
  // The script's store button with the NPC id, pressed.
  void PressStoreButton() {
    Npc().visible = 1;
    CGUIButton* b = Npc().GetButton(49008);
    // Tests press the button more than once, so an existing one is reused.
    if (b == nullptr) Npc().AddButton(49008, 140, 100, nullptr, 0, 0, &b);
    b->userValue1 = kStoreNpc;
    Click(b);
  }
  // Reads the item ids row by row, left cell first, skipping empty cells. The shop dialog must
  // have been built, as the list pointer is not checked.
  static std::vector<int32_t> Listed() {
    std::vector<int32_t> out;
    const CGUIListBoxMCol* list = Shop().GetListBoxMCol(kShopGoodsList);
    for (int32_t r = 0; r < list->ItemPairRows.GetSize(); ++r)
      for (int side = 0; side < 2; ++side)
        if (list->GetItem(r)->itemId[side] != 0) out.push_back(list->GetItem(r)->itemId[side]);
    return out;
  }
  // Entries count across the two columns: entry 1 is row 0, right cell, and entry 2 would be row
  // 1, left cell. The selection is set directly, without any mouse handling.
  static void Select(int32_t entry) {
    CGUIListBoxMCol* list = Shop().GetListBoxMCol(kShopGoodsList);
    list->selected = entry / 2;
    list->selectedCell = static_cast<uint8_t>(entry % 2);
  }
  void Buy() { Click(Shop().GetButton(kShopBuyButton)); }
  // Sent() hands over the messages gathered so far and forgets them, so messages of other types
  // are lost with this call, and a second call sees only what was sent in between.
  std::vector<std::vector<uint8_t>> OfType(uint16_t type) {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == type) out.push_back(m);
    return out;
  }

  test::MapLocationPortFake map_;
  test::ShopStatePortFake shop_;
  jObject_NPC npc_;
  test::StringTableFixture strings_{{1010196, 1071016, 1110006, 110020, 110900, 1041043}};
};

TEST_F(NpcStoreTest, TheStoreButtonOpensTheStoreOfTheMapWithItsTabsAndTabOnesGoods) {
  // The bag was on its second page: the store shows it on its item page, second page hidden.
  CGUIDialog& bag = GetInventoryDialogs().InventoryDialog;
  bag.GetRadioButton(kInventoryExtendedSlotsTab)->SetChecked(1, 1, 0);
  bag.GetControlById(kInventoryFirstExtendedCell)->visible = 1;
  bag.GetControlById(kInventorySlot6Cell)->visible = 0;
  PressStoreButton();
  EXPECT_EQ(bag.GetRadioButton(kInventoryBasicSlotsTab)->checked, 1);
  EXPECT_EQ(bag.GetRadioButton(kInventoryExtendedSlotsTab)->checked, 0);
  EXPECT_EQ(bag.GetControlById(kInventoryFirstExtendedCell)->visible, 0);
  EXPECT_EQ(bag.GetControlById(kInventorySlot6Cell)->visible, 1);
  EXPECT_TRUE(Shop().visible);
  EXPECT_FALSE(Npc().visible);
  EXPECT_EQ((std::pair{Shop().x, Shop().y}), (std::pair{300, 150}));
  EXPECT_EQ(ShopTradeMode, 1);
  EXPECT_EQ(CurrentStoreId, static_cast<int32_t>(kStoreId));
  // This is the list row's own id, 5, not the store number 31; purchases send it too.
  EXPECT_EQ(GetShopState().NpcStoreListId, 5);
  EXPECT_EQ(Shop().GetButton(kShopBuyButton)->userValue1, kStoreNpc);
  // The buy-back window gets the NPC id as well, though it is still hidden.
  EXPECT_EQ(GetNpcShopDialogs().ShopRepurchaseDialog.GetButton(kShopBuyButton)->userValue1,
            kStoreNpc);
  EXPECT_EQ(std::u16string(Shop().GetStatic(kShopTitle)->text), u"Moor Wares");
  EXPECT_EQ(Listed(), (std::vector<int32_t>{kStoreBlade, kStoreDraught}));
  // Tab bytes 3, 0, 5, 0, 0: the first and third radios, the first checked.
  const std::vector<std::tuple<uint32_t, uint8_t, uint32_t, uint8_t>> tabs = {
      {kShopFirstTab, 1, 3, 1},
      {kShopFirstTab + 1, 0, 0, 0},
      {kShopFirstTab + 2, 1, 5, 0},
      {kShopFirstTab + 3, 0, 0, 0},
      {kShopLastTab, 0, 0, 0}};
  for (const auto& [id, visible, value, checked] : tabs) {
    SCOPED_TRACE(id);
    const CGUIRadioButton* r = Shop().GetRadioButton(id);
    EXPECT_EQ(r->visible, visible);
    if (visible != 0) {
      // The value is compared for visible tabs only; the zeros in the hidden rows of the table are
      // placeholders.
      EXPECT_EQ(r->value, value);
    }
    EXPECT_EQ(r->checked, checked);
  }
}

TEST_F(NpcStoreTest, TheStoreStaysClosedOffItsMapForADisabledListOrWhileOpen) {
  // The list row asks for stage 1, so the store is not on this map.
  map_.stage = 2;
  PressStoreButton();
  EXPECT_FALSE(Shop().visible);
  EXPECT_TRUE(Npc().visible);

  map_.stage = 1;
  // The map fits again, which leaves enabled = 0 as the only reason to refuse.
  Lists({{5, kStoreId, kStoreNpc, 1, 1, 0, {1, 0, 0, 0, 0}, "Closed"}});
  PressStoreButton();
  EXPECT_FALSE(Shop().visible);

  Shop().SetVisible(1);
  PressStoreButton();
  // Exactly one box text after three presses: the wrong map and the disabled list refuse silently,
  // and only the open shop tells the player.
  EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{u"T1010196"}));
}

TEST_F(NpcStoreTest, ATabListsItsGoodsAndChecksItsRadio) {
  PressStoreButton();
  Click(Shop().GetRadioButton(kShopFirstTab + 1));
  // The second radio's tab byte is 0, yet its goods are those with tab 2, because the position
  // decides.
  EXPECT_EQ(Listed(), (std::vector<int32_t>{8010002}));
  EXPECT_TRUE(Shop().GetRadioButton(kShopFirstTab + 1)->checked);
  EXPECT_FALSE(Shop().GetRadioButton(kShopFirstTab)->checked);
}

TEST_F(NpcStoreTest, AnItemThatDoesNotStackIsBoughtAtOnceWhileTheMoneyLasts) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  PressStoreButton();
  Select(0);
  // One short of the blade's price of 100; below, exactly 100 is enough.
  state_->Pockets().money = 99;
  Buy();
  EXPECT_TRUE(OfType(965).empty());
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1071016");

  state_->Pockets().money = 100;
  Buy();
  const auto bought = OfType(965);
  ASSERT_EQ(bought.size(), 1u);
  // The request holds the list row's id at 12, the goods row's id at 16 and the count at 20. The
  // item id is not part of it.
  EXPECT_EQ(GetLe32(bought[0].data() + 12), 5u);
  EXPECT_EQ(GetLe32(bought[0].data() + 16), 11u);
  EXPECT_EQ(GetLe32(bought[0].data() + 20), 1u);
}

TEST_F(NpcStoreTest, AStackingItemOpensTheCountBoxAndItsOkBuysTheCount) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  PressStoreButton();
  Select(1);
  // Covers the three draughts bought below, 3 * 20 = 60, so money cannot be what stops the
  // purchase.
  state_->Pockets().money = 1000;
  Buy();
  EXPECT_TRUE(OfType(965).empty());
  ASSERT_TRUE(Entry().visible);
  // The OK button carries the purpose of the number entry, which decides what its click does with
  // the count.
  EXPECT_EQ(Entry().GetButton(kCountBoxOkButton)->userValue1, kNumberEntryAnswerPurpose);
  EXPECT_EQ(Entry().GetIMEEditBox(kCountBoxEntry)->buffer.text, u"1");
  EXPECT_EQ(std::u16string(Entry().GetStatic(kCountBoxPrompt)->text), u"T1110006");
  // The purchase travels with the count box, not through the shop's globals.
  EXPECT_EQ(+ShopPurchase.itemId, 0);
  // Plants another NPC and the blade in the global. The request must still name goods row 12, the
  // draught, which shows that the count box does not read it.
  ShopPurchase = {4100001, kStoreBlade, 1};

  CGUIIMEEditBox* edit = Entry().GetIMEEditBox(kCountBoxEntry);
  // The box opens with "1" in it, so the old text is cleared before the new count is set.
  edit->buffer.Clear();
  edit->buffer.text = u"3";
  Click(Entry().GetButton(kCountBoxOkButton));
  const auto bought = OfType(965);
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(GetLe32(bought[0].data() + 12), 5u);
  EXPECT_EQ(GetLe32(bought[0].data() + 16), 12u);
  EXPECT_EQ(GetLe32(bought[0].data() + 20), 3u);
  EXPECT_FALSE(Entry().visible);
}

TEST_F(NpcStoreTest, AFullPocketRefusesWithItsNameAndSendsNothing) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  PressStoreButton();
  // The pocket number counts from 1, hence the - 1 in the index below.
  const int32_t pocket = GetItemPocket(kStoreBlade, -1);
  for (int32_t i = 0; i < GetPocketSlotCount(pocket); ++i)
    state_->Pockets().pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(i)].itemId =
        8010050 + i;
  // With enough money for the blade, the full pocket is the only reason left to refuse.
  state_->Pockets().money = 1000;
  Select(0);
  Buy();
  EXPECT_TRUE(OfType(965).empty());
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].kind, 11051);
}

TEST_F(NpcStoreTest, TheBuyBackTabTakesTheStoresPlaceAndAsksForTheList) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  PressStoreButton();
  // Away from the opening place of (300, 150), so the check shows that the buy-back window takes
  // over the shop's current position.
  Shop().SetLocation(120, 80);
  Entry().SetVisible(1);
  Click(Shop().GetButton(kShopRepurchaseButton));
  CGUIDialog& back = GetNpcShopDialogs().ShopRepurchaseDialog;
  EXPECT_TRUE(back.visible);
  EXPECT_EQ((std::pair{back.x, back.y}), (std::pair{120, 80}));
  EXPECT_FALSE(Shop().visible);
  EXPECT_FALSE(Entry().visible);
  EXPECT_EQ(ShopTradeMode, 0);
  const auto asked = OfType(755);
  ASSERT_EQ(asked.size(), 1u);
  // Index -1 with item 0 asks for the list. Buying back an entry uses the same message with a real
  // index and item.
  EXPECT_EQ(GetLe32(asked[0].data() + 12), 0xFFFFFFFFu);
  EXPECT_EQ(GetLe32(asked[0].data() + 16), 0u);
  // Back to the store: it opens again with its goods, where the buy-back list stood.
  back.SetLocation(140, 90);
  Click(back.GetButton(kShopRepurchaseBackButton));
  EXPECT_FALSE(back.visible);
  EXPECT_TRUE(Shop().visible);
  EXPECT_EQ(ShopTradeMode, 1);
  EXPECT_EQ((std::pair{Shop().x, Shop().y}), (std::pair{140, 90}));
  EXPECT_EQ(Listed(), (std::vector<int32_t>{kStoreBlade, kStoreDraught}));
}

TEST_F(NpcStoreTest, TheBuyBackTabDoesNothingOnMap1951) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  PressStoreButton();
  // Discards what opening the store sent, so that the check for 755 covers only the click below.
  Sent();
  Entry().SetVisible(1);
  // The theme changes after the store has opened, so it is the click that reads the map. Refusing
  // leaves everything as it was, including the open count box.
  map_.theme = 1951;
  Click(Shop().GetButton(kShopRepurchaseButton));
  EXPECT_FALSE(GetNpcShopDialogs().ShopRepurchaseDialog.visible);
  EXPECT_TRUE(Shop().visible);
  EXPECT_TRUE(Entry().visible);
  EXPECT_TRUE(OfType(755).empty());
  // Elsewhere the same click opens the list.
  map_.theme = 1;
  Click(Shop().GetButton(kShopRepurchaseButton));
  EXPECT_TRUE(GetNpcShopDialogs().ShopRepurchaseDialog.visible);
  EXPECT_EQ(OfType(755).size(), 1u);
}

// A buy-back bought from the buy-back list's cells (a double click, the second one sends) goes
// out as the store's own request 755: the entry's index and item.
TEST_F(NpcStoreTest, ABuyBackBoughtFromTheListSendsTheStoresRequest) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  PressStoreButton();
  Click(Shop().GetButton(kShopRepurchaseButton));
  CGUIDialog& back = GetNpcShopDialogs().ShopRepurchaseDialog;
  ASSERT_TRUE(back.visible);
  // Opening the list has already sent a 755, which must not be counted with the purchase.
  Sent();
  back.GetButton(kShopBuyButton)->userValue1 = kStoreNpc;
  CGUIListBoxMCol* list = back.GetListBoxMCol(kShopRepurchaseList);
  ASSERT_NE(list, nullptr);
  list->AddItem(kStoreDraught, 5, 0, 0);
  list->AddItem(kStoreBlade, 40, 0, 0);  // row 0, right cell: entry 1
  // This purchase gets its money from the shop state port's fake, whereas the buy button tests set
  // the own pockets' money.
  shop_.money = 1000;
  // Five pixels past the left column and five below the top border: the right cell of row 0.
  const int32_t x = list->textRect.left + list->listWidth + 5;
  const int32_t y = list->textRect.top + list->border + 5;
  // Two full double clicks but a single request: the first pass sends nothing and the second one
  // buys.
  for (int click = 0; click < 2; ++click) {
    list->HandleMouse(WM_LBUTTONDOWN, x, y, 0, MakeLParam(x, y));
    list->HandleMouse(WM_LBUTTONDBLCLK, x, y, 0, MakeLParam(x, y));
  }
  const auto asked = OfType(755);
  ASSERT_EQ(asked.size(), 1u);
  // The length field counts the whole message: a 12-byte header plus the index and the item at 4
  // bytes each.
  EXPECT_EQ(GetLe16(asked[0].data() + 4), 20);
  EXPECT_EQ(GetLe32(asked[0].data() + 12), 1u);
  EXPECT_EQ(GetLe32(asked[0].data() + 16), static_cast<uint32_t>(kStoreBlade));
}

// The store opened without its NPC comes back from the buy-back list as that store, not as
// the last NPC's.
TEST_F(NpcStoreTest, TheBuyBackListReturnsToTheStoreOpenedWithoutItsNpc) {
  // Theme and stage are 0 while the map is still at 1 and 1, and NPC 4210002 is not in NpcIndex;
  // this store opens all the same.
  Lists({{6, 10045, 4210002, 0, 0, 1, {1, 0, 0, 0, 0}, "Anywhere"}});
  Goods({{21, 10045, 1, 1, kStoreBlade, 100, 0, -1}});
  state_->FillListDialog();
  ASSERT_TRUE(Shop().visible);
  Click(Shop().GetButton(kShopRepurchaseButton));
  CGUIDialog& back = GetNpcShopDialogs().ShopRepurchaseDialog;
  back.SetLocation(140, 90);
  Click(back.GetButton(kShopRepurchaseBackButton));
  EXPECT_TRUE(Shop().visible);
  // The store number and the NPC id must both survive the trip through the buy-back list, since
  // neither can be taken from an NPC the player spoke to.
  EXPECT_EQ(CurrentStoreId, 10045);
  EXPECT_EQ(Shop().GetButton(kShopBuyButton)->userValue1, 4210002);
  EXPECT_EQ((std::pair{Shop().x, Shop().y}), (std::pair{140, 90}));
  // An NPC's store button makes the window the NPC's again.
  Shop().visible = 0;
  // The shop had to be hidden first, because an open one refuses the button. The table now holds
  // only store 10045, so the checks cover the flag and the store number, not whether the window
  // opens.
  PressStoreButton();
  EXPECT_EQ(g_StateState.fixedStore.PortableStoreOpen, 0);
  EXPECT_EQ(CurrentStoreId, static_cast<int32_t>(kStoreId));
}

}  // namespace
}  // namespace vaelmoor
