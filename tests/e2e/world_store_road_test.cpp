// The purchase road of the sample world inside one process: the world's store tables, item file
// and guide script, the client's NPC dialog, store, count box and field link, and the field
// role's answer taken by the client's own state. The end-to-end run walks the same road with the
// real client.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "field/character_state_port.h"
#include "field/field_own_state_port.h"
#include "field/field_server.h"
#include "field/stage_messages_port.h"
#include "gamedata/gui_item_rules.h"
#include "gamedata/item_database.h"
#include "gamedata/startup_data.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/input_popup_port.h"
#include "gui/item_drag_state.h"
#include "gui/shop_state.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "objects/npc_object.h"
#include "platform/paths.h"
#include "platform/window_messages.h"
#include "scripting/npc_talk.h"
#include "scripting/script_loader.h"
#include "stage/my_stage.h"
#include "stage/stage_character_state.h"
#include "stage/stage_messages_adapter.h"
#include "state/own_pockets.h"
#include "state/state_field_own_state.h"
#include "support/map_location_port_fake.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/input_popup_adapter.h"
#include "ui/shop/npc_shop_dialogs.h"
#include "ui/storage/storage_dialogs.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_source.h"
#include "ui/ui_case_fixture.h"
#include "ui/ui_state.h"
#include "world/world_bag.h"
#include "world/world_field_map.h"
#include "world/world_generator.h"
#include "world/world_shop.h"
#include "world/world_storage.h"

namespace vaelmoor::world {
namespace {

class WorldStoreRoadTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    std::string error;
    GenerateWorld(".", LaunchForm::kArea, error);
    ASSERT_TRUE(error.empty()) << error;
    ClearPathCache();
    ASSERT_EQ(InitGameData(), 1);
    // The quest script answers the quest button's questions during the talk.
    ASSERT_EQ(RunScriptFile(ScriptState, "quest.luc"), 0);
    ASSERT_TRUE(strings_.Load());
    g_pStringTbl = &strings_;
    BuildNpcSayDialog();
    BuildNpcShopDialog();
    BuildShopRepurchaseDialog();
    BuildPvpPointShopDialog();
    BuildInventoryDialog();
    BuildSecondSmallInputDialog();
    const WorldSettings& settings = GetWorldSettings();
    map_.theme = settings.map_theme;
    map_.stage = settings.map_stage;
    state_->loaded = 1;
    state_->Pockets().money = kFieldMoney;
    npc_.typeId = kFieldNpcTypeId;
    npc_.scriptPath = "./zKorea/Script/npc_1.luc";
    NpcIndex[kFieldNpcTypeId] = &npc_;
  }
  void TearDown() override {
    g_pStringTbl = nullptr;
    g_pNpcStorelTbl.reset();
    g_pNpcStoreItemTbl.reset();
    GetItemDatabase() = ItemDatabase{};
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Npc() { return GetNpcQuestDialogs().NpcSayDialog; }
  static CGUIDialog& Shop() { return GetNpcShopDialogs().NpcShopDialog; }
  static CGUIDialog& Entry() { return GetSystemDialogs().SecondSmallInputDialog; }

  StringTbl strings_;
  test::MapLocationPortFake map_;
  jObject_NPC npc_;
};

TEST_F(WorldStoreRoadTest, TheGuidesStoreSellsThreeDraughtsThroughTheCountBox) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // The talk: the guide's script puts its buttons into the NPC dialog.
  Npc().SetVisible(1);
  ASSERT_FALSE(NpcSayHandler(ScriptState, &npc_));
  CGUIButton* store = Npc().GetButton(49008);
  ASSERT_NE(store, nullptr);
  Click(store);
  ASSERT_TRUE(Shop().visible);
  EXPECT_FALSE(Npc().visible);
  EXPECT_EQ(std::u16string(Shop().GetStatic(kShopTitle)->text), u"Moorside Wares");
  // Tab 1 lists both goods in one row; the draught is the second entry.
  CGUIListBoxMCol* goods = Shop().GetListBoxMCol(kShopGoodsList);
  ASSERT_EQ(goods->ItemPairRows.GetSize(), 1);
  EXPECT_EQ(goods->GetItem(0)->itemId[0], kFieldStoreGoods[0].item);
  EXPECT_EQ(goods->GetItem(0)->itemId[1], kFieldStoreGoods[1].item);
  // A press on the draught's cell selects it, as the mouse does.
  const int32_t x = goods->textRect.left + goods->listWidth + 5;
  const int32_t y = goods->textRect.top + goods->border + 5;
  EXPECT_TRUE(goods->HandleMouse(WM_LBUTTONDOWN, x, y, 0, 0));
  EXPECT_EQ(goods->selected, 0);
  EXPECT_EQ(goods->selectedCell, 1);
  Click(Shop().GetButton(kShopBuyButton));
  ASSERT_TRUE(Entry().visible) << "the draught stacks: the count box asks";
  CGUIIMEEditBox* edit = Entry().GetIMEEditBox(kCountBoxEntry);
  edit->buffer.Clear();
  edit->buffer.text = u"3";
  Click(Entry().GetButton(kCountBoxOkButton));
  std::vector<std::vector<uint8_t>> purchases;
  for (const auto& m : Sent())
    if (Type(m) == 965) purchases.push_back(m);
  ASSERT_EQ(purchases.size(), 1u);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(purchases[0].data() + 12)), kFieldStoreListId);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(purchases[0].data() + 16)), kFieldStoreGoods[1].row);
  EXPECT_EQ(GetLe32(purchases[0].data() + 20), 3u);

  // The field role's answer, as the client's own state takes it.
  WorldStore world;
  const auto answer = world.Buy(purchases[0]);
  ASSERT_EQ(answer.size(), 2u);
  state_->SetMoney(answer[0].data(), answer[0].size());
  state_->SetPocket3(answer[1].data(), answer[1].size());
  EXPECT_EQ(state_->Pockets().money, kFieldMoney - 3 * kFieldStoreGoods[1].price);
  EXPECT_EQ(int32_t{state_->Pockets().pockets[2][0].itemId}, kFieldStoreGoods[1].item);
}

// The sale road: the guide's store open, an item picked up from the bag and pressed onto the
// goods. The staff, which the store buys, asks how many in the count box and OK sends the sale
// (35), which the field role answers with the staff out of the pocket and a fifth of its price;
// the blade, which it does not buy, gets the store's refusal in words and sends nothing.
TEST_F(WorldStoreRoadTest, TheGuidesStoreBuysTheStaffAndRefusesTheBlade) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Npc().SetVisible(1);
  ASSERT_FALSE(NpcSayHandler(ScriptState, &npc_));
  Click(Npc().GetButton(49008));
  ASSERT_TRUE(Shop().visible);
  // The store asks the world's item file whether it buys an item and opens the count box
  // through the client's own adapters.
  struct ClientPorts {
    GuiItemRules rules;
    InputPopupAdapter popup;
    ClientPorts() {
      GetUiState().systemDialogsBuilt = true;  // the fixture built the count box
      SetItemRulesPort(&rules);
      SetInputPopupPort(&popup);
    }
    ~ClientPorts() {
      GetUiState().systemDialogsBuilt = false;
      SetItemRulesPort(nullptr);
      SetInputPopupPort(nullptr);
    }
  } ports;
  WorldBag bag(GetWorldSettings());
  WorldStore world(&bag);
  // The bag as the role filled it: the blade in cell 0, the staff in cell 1 of pocket 1.
  state_->SetPocket1(bag.PocketMessage(1).data(), bag.PocketMessage(1).size());
  ASSERT_EQ(state_->Pockets().pockets[0][1].itemId, kFieldStoreBuys[0].item);
  CGUIListBoxMCol* goods = Shop().GetListBoxMCol(kShopGoodsList);
  const int32_t x = goods->textRect.left + 5;
  const int32_t y = goods->textRect.top + goods->border + 5;
  auto sales = [&] {
    std::vector<std::vector<uint8_t>> out;
    for (const auto& m : Sent())
      if (Type(m) == 35) out.push_back(m);
    return out;
  };

  HeldItemRef.Set(kFieldStoreGoods[0].item, 1, 0);
  goods->HandleMouse(WM_LBUTTONDOWN, x, y, 0, 0);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"The shop does not buy this item.");
  EXPECT_FALSE(Entry().visible);
  EXPECT_TRUE(sales().empty());

  HeldItemRef.Set(kFieldStoreBuys[0].item, 1, 1);
  goods->HandleMouse(WM_LBUTTONDOWN, x, y, 0, 0);
  ASSERT_TRUE(Entry().visible) << "the staff is sold through the count box";
  EXPECT_EQ(std::u16string(Entry().GetStatic(kCountBoxPrompt)->text), u"How many to sell?");
  Click(Entry().GetButton(kCountBoxOkButton));
  const auto sent = sales();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 12)), kFieldStoreBuys[0].item);
  EXPECT_EQ(sent[0][16], 1);
  EXPECT_EQ(sent[0][17], 1);
  EXPECT_EQ(GetLe16(sent[0].data() + 18), 1u);

  const auto answer = world.Sell(sent[0]);
  ASSERT_EQ(answer.size(), 2u);
  state_->SetPocket1(answer[0].data(), answer[0].size());
  state_->SetMoney(answer[1].data(), answer[1].size());
  EXPECT_LE(state_->Pockets().pockets[0][1].itemId, 0) << "the staff left the pocket";
  EXPECT_EQ(state_->Pockets().pockets[0][0].itemId, kFieldStoreGoods[0].item);
  EXPECT_EQ(state_->Pockets().money, kFieldMoney + kFieldStoreBuys[0].price / 5);
  // Sold once, the staff is gone: the same sale again gets no answer.
  EXPECT_TRUE(world.Sell(sent[0]).empty());
}

// The buy-back road: after the sale the store's BUY BACK button asks for the list (755 with -1),
// and the role's answer (756), taken by the client's field dispatcher, shows the staff in the
// buy-back window at what the store paid; its buy-back answer fills the bag and empties the list.
TEST_F(WorldStoreRoadTest, TheSoldStaffIsListedInTheBuybackWindowAndComesBack) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  auto stage = std::make_unique<MyStage>();
  g_pMyStage = stage.get();
  StageMessagesAdapter stage_messages;
  SetStageMessagesPort(&stage_messages);
  StageCharacterState character;
  SetCharacterStatePort(&character);
  StateFieldOwnState own_state;
  SetFieldOwnStatePort(&own_state);
  struct Unset {
    ~Unset() {
      SetStageMessagesPort(nullptr);
      SetCharacterStatePort(nullptr);
      SetFieldOwnStatePort(nullptr);
      g_pMyStage = nullptr;
    }
  } unset;
  Npc().SetVisible(1);
  ASSERT_FALSE(NpcSayHandler(ScriptState, &npc_));
  Click(Npc().GetButton(49008));
  ASSERT_TRUE(Shop().visible);
  WorldBag bag(GetWorldSettings());
  WorldStore world(&bag);
  std::vector<uint8_t> sale(20, 0);
  WriteFieldMsgHeader(sale.data(), 35, 20, 0);
  PutLe32(sale.data() + 12, static_cast<uint32_t>(kFieldStoreBuys[0].item));
  sale[16] = 1;
  sale[17] = 1;
  PutLe16(sale.data() + 18, 1);
  for (const auto& m : world.Sell(sale)) GetFieldServer().OnPacket(Type(m), m.data(), m.size());
  const int64_t paid = kFieldStoreBuys[0].price / kFieldSalePriceDivisor;
  ASSERT_EQ(state_->Pockets().money, kFieldMoney + paid);

  Click(Shop().GetButton(kShopRepurchaseButton));
  std::vector<std::vector<uint8_t>> asks;
  for (const auto& m : Sent())
    if (Type(m) == 755) asks.push_back(m);
  ASSERT_EQ(asks.size(), 1u);
  EXPECT_EQ(GetLe32(asks[0].data() + 12), 0xFFFFFFFFu);
  const auto list = world.AnswerBuyback(asks[0]);
  ASSERT_EQ(list.size(), 1u);
  GetFieldServer().OnPacket(Type(list[0]), list[0].data(), list[0].size());
  CGUIDialog& back = GetNpcShopDialogs().ShopRepurchaseDialog;
  EXPECT_TRUE(back.visible);
  EXPECT_FALSE(Shop().visible);
  EXPECT_EQ(std::u16string(back.GetStatic(kShopRepurchaseTitle)->text), u"Sold items");
  CGUIListBoxMCol* entries = back.GetListBoxMCol(kShopRepurchaseList);
  ASSERT_EQ(entries->ItemPairRows.GetSize(), 1);
  EXPECT_EQ(entries->GetItem(0)->itemId[0], kFieldStoreBuys[0].item);
  EXPECT_EQ(entries->GetItem(0)->amount[0], paid);
  EXPECT_EQ(entries->GetItem(0)->itemId[1], 0);

  std::vector<uint8_t> buy(20, 0);
  WriteFieldMsgHeader(buy.data(), 755, 20, 0);
  PutLe32(buy.data() + 16, static_cast<uint32_t>(kFieldStoreBuys[0].item));
  for (const auto& m : world.AnswerBuyback(buy))
    GetFieldServer().OnPacket(Type(m), m.data(), m.size());
  EXPECT_EQ(state_->Pockets().money, kFieldMoney);
  EXPECT_EQ(state_->Pockets().pockets[0][1].itemId, kFieldStoreBuys[0].item);
  EXPECT_EQ(entries->ItemPairRows.GetSize(), 0) << "the list is empty again";
}

// The storage's money road: OK in the money dialog sends the amount put in (174) or taken out
// (175); the role's answers, through the client's dispatcher, change the bag's and the stored
// money the storage window shows.
TEST_F(WorldStoreRoadTest, TheStoragesMoneyMovesThroughTheMoneyDialog) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  StageCharacterState character;
  SetCharacterStatePort(&character);
  StateFieldOwnState own_state;
  SetFieldOwnStatePort(&own_state);
  struct Unset {
    ~Unset() {
      SetCharacterStatePort(nullptr);
      SetFieldOwnStatePort(nullptr);
    }
  } unset;
  BuildStorageDialog();
  BuildMoneyInOutDialog();
  GetStorageDialogs().StorageDialog.SetVisible(1);
  WorldBag bag(GetWorldSettings());
  WorldStorage storage;
  CGUIDialog& money = GetSystemDialogs().MoneyInOutDialog;
  for (const auto& [button, typed, stored, purse] :
       {std::tuple<uint32_t, std::u16string, int64_t, int64_t>{kStorageMoneyInButton, u"1200", 1200,
                                                               kFieldMoney - 1200},
        {kStorageMoneyOutButton, u"200", 1000, kFieldMoney - 1000}}) {
    Click(GetStorageDialogs().StorageDialog.GetButton(button));
    CGUIIMEEditBox* edit = money.GetIMEEditBox(kMoneyInOutEntry);
    edit->buffer.SetText(typed.c_str(), static_cast<int32_t>(typed.size()));
    Click(money.GetButton(kMoneyInOutOkButton));
    std::vector<std::vector<uint8_t>> moves;
    for (const auto& m : Sent())
      if (Type(m) == 174 || Type(m) == 175) moves.push_back(m);
    ASSERT_EQ(moves.size(), 1u) << button;
    for (const auto& m : storage.AnswerMoney(bag, moves[0]))
      GetFieldServer().OnPacket(Type(m), m.data(), m.size());
    EXPECT_EQ(state_->Pockets().storedMoney, stored) << button;
    EXPECT_EQ(state_->Pockets().money, purse) << button;
  }
}

// The bag's road to the weapon slot, through the bag window's own mouse routing: the press on the
// staff's cell picks it up, the press on the weapon slot asks for the swap (108) and leaves the
// hand empty, so nothing follows the pointer afterwards.
TEST_F(WorldStoreRoadTest, TheStaffPutOnFromTheBagLeavesTheHandEmpty) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  CGUIDialog& bag = GetInventoryDialogs().InventoryDialog;
  bag.SetVisible(1);
  bag.UpdateRect();
  bag.Refresh();
  state_->Pockets().pockets[0][4].itemId = 8010002;
  state_->Pockets().pockets[0][4].Count = 1;
  state_->Pockets().equipment[0].itemId = 8010001;
  state_->Character().level = 12;
  auto click = [&](int32_t x, int32_t y) {
    const int64_t at = MakeLParam(bag.x + x, bag.y + y);
    bag.MsgProc(nullptr, WM_MOUSEMOVE, 0, at);
    bag.MsgProc(nullptr, WM_LBUTTONDOWN, 1, at);
    bag.MsgProc(nullptr, WM_LBUTTONUP, 0, at);
  };
  click(15 + 4 * 37 + 18, 257 + 18);
  EXPECT_EQ(int32_t{HeldItemRef.itemId}, 8010002) << "the press on cell 4 picks the staff up";
  click(107 + 18, 29 + 18);
  std::vector<std::vector<uint8_t>> moves;
  for (const auto& m : Sent())
    if (Type(m) == 108) moves.push_back(m);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(std::vector<uint8_t>(moves[0].begin() + 12, moves[0].begin() + 16),
            (std::vector<uint8_t>{1, 4, 0, 0}));
  EXPECT_LE(HeldItemRef.itemId, 0) << "the hand still holds " << HeldItemRef.itemId;
}

// The same road as the pointer walks it through the window manager: moves between the presses,
// press and release at each place, and the role's swap answer putting the blade into cell 4. The
// hand ends empty and the tooltip follows the cell under the mouse, never the grid cell it left.
TEST_F(WorldStoreRoadTest, TheStaffPutOnThroughTheManagersRoutingLeavesNoStaleTooltip) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  CGUIDialog& bag = GetInventoryDialogs().InventoryDialog;
  bag.SetVisible(1);
  // The window's art gives its size; the test's world draws none here.
  bag.width = 270;
  bag.height = 430;
  bag.UpdateRect();
  bag.Refresh();
  state_->Pockets().pockets[0][0].itemId = 8010001;
  state_->Pockets().pockets[0][0].Count = 1;
  state_->Pockets().pockets[0][4].itemId = 8010002;
  state_->Pockets().pockets[0][4].Count = 1;
  state_->Pockets().equipment[0].itemId = 8010001;
  state_->Character().level = 12;
  int32_t last_x = bag.x, last_y = bag.y;
  auto move_to = [&](int32_t x, int32_t y) {
    for (int step = 1; step <= 4; ++step) {
      const int32_t mx = last_x + (x - last_x) * step / 4, my = last_y + (y - last_y) * step / 4;
      GUIManager.DispatchMouse(nullptr, WM_MOUSEMOVE, 0, MakeLParam(mx, my));
    }
    last_x = x;
    last_y = y;
  };
  auto click = [&](int32_t x, int32_t y) {
    move_to(bag.x + x, bag.y + y);
    const int64_t at = MakeLParam(bag.x + x, bag.y + y);
    GUIManager.DispatchMouse(nullptr, WM_LBUTTONDOWN, 1, at);
    GUIManager.DispatchMouse(nullptr, WM_LBUTTONUP, 0, at);
  };
  click(15 + 10, 233 + 8);  // the first pocket's tab
  click(15 + 4 * 37 + 18, 257 + 18);
  EXPECT_EQ(int32_t{HeldItemRef.itemId}, 8010002) << "the press on cell 4 picks the staff up";
  click(107 + 18, 29 + 18);
  EXPECT_LE(HeldItemRef.itemId, 0) << "after the press the hand still holds " << HeldItemRef.itemId;
  // The swap's answer, then the pointer rests on the weapon slot.
  state_->Pockets().pockets[0][4].itemId = 8010001;
  state_->Pockets().equipment[0].itemId = 8010002;
  move_to(bag.x + 107 + 20, bag.y + 29 + 20);
  EXPECT_LE(HeldItemRef.itemId, 0) << "after the answer the hand holds " << HeldItemRef.itemId;
  // The tooltip names the worn staff under the mouse, not the grid cell the mouse left.
  EXPECT_EQ(HoverItemPos.kind, 0);
  EXPECT_EQ(HoverItemPos.index, 0);
  CItemTooltip tooltip;
  ItemTooltipCall call;
  ASSERT_TRUE(FindTooltipItem(tooltip, call, 0));
  EXPECT_EQ(int32_t{call.item.itemId}, 8010002);
  // Back onto the grid's cell 4 the tooltip names the blade the swap put there; off the bag
  // window it names nothing.
  move_to(bag.x + 15 + 4 * 37 + 18, bag.y + 257 + 18);
  EXPECT_EQ(HoverItemPos.kind, 1);
  EXPECT_EQ(HoverItemPos.index, 4);
  move_to(bag.x + 600, bag.y + 200);
  EXPECT_EQ(HoverItemPos.index, -1) << "the grid's cell outlived the mouse leaving the grid";
  std::vector<std::vector<uint8_t>> moves;
  for (const auto& m : Sent())
    if (Type(m) == 108) moves.push_back(m);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(std::vector<uint8_t>(moves[0].begin() + 12, moves[0].begin() + 16),
            (std::vector<uint8_t>{1, 4, 0, 0}));
}

}  // namespace
}  // namespace vaelmoor::world
