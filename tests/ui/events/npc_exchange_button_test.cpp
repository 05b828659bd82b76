// The NPC dialog's exchange button: the script's exchange opens its dialog beside the bag.
#include "ui/events/npc_exchange_button.h"
#include "gui/shop_window_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gui/gui_button.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_static.h"
#include "scripting/scripting_state.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/exchange_shop_dialogs.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/shop/npc_shop_dialogs.h"
#include "ui/shop/npc_shop_tab_case.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Presses the NPC dialog's exchange buttons and checks which shop dialog opens, where it stands
// and what it lists. Exchange defines the script function that supplies a kind, which is an NPC
// id, and a table of items with amounts; Press clicks the button that makes the client ask for
// them; Items reads the result back from the dialog's list. Three outcomes matter: a dialog opens,
// the NPC dialog closes with nothing opened, or the NPC dialog stays. The dialogs are shared
// objects built in the constructor, before any test body runs.
class NpcExchangeButtonTest : public test::UiCaseTest {
 protected:
  NpcExchangeButtonTest() {
    BuildNpcSayDialog();
    BuildNpcShopDialog();
    BuildInventoryDialog();
    BuildHellExchangeDialog();
    BuildPvpPointExchangeDialog();
    BuildPvpPointExchangeSecondDialog();
    BuildShop(8);
    BuildTradeShopSecondDialog();
    BuildShop(12);
    // The first test expects the exchange dialog at x 300, equal to this width, while the bag
    // itself goes to x 16.
    GetInventoryDialogs().InventoryDialog.width = 300;
    // All ids lead to the same object, as the tests only need the NPC to be found. 4200005 and
    // 4314099 are left out on purpose and stand for NPCs that are not on the map.
    for (int32_t npc : {4200002, 4300129, 4314026, 4314030, 4314003, 4300200})
      NpcIndex[npc] = &npc_;
  }
  static CGUIDialog& Npc() { return GetNpcQuestDialogs().NpcSayDialog; }
  // The script answers with the kind and the items given.
  void Exchange(int32_t kind, const std::string& items) {
    // Builds a line of Lua such as: function getExchange() return 4200002, {[8990150] = 5} end. A
    // later call redefines the function, so the last answer holds. An empty items string gives an
    // empty table, and an empty result from Run means the script loaded.
    ASSERT_EQ(
        Run("function getExchange() return " + std::to_string(kind) + ", {" + items + "} end"), "");
  }
  void Press(uint32_t button = 49056) {
    CGUIButton* b = Npc().GetButton(button);
    if (b == nullptr) Npc().AddButton(button, 140, 200, nullptr, 0, 0, &b);
    // An earlier press may have closed the dialog, so it is shown again each time; whether it is
    // still open afterwards is then the result of this click.
    Npc().visible = 1;
    Click(b);
  }
  // A list row holds two items side by side. They are read left to right and row by row, and a
  // side with item id 0 is empty and skipped. A dialog without the list gives an empty result.
  static std::vector<std::pair<int32_t, int32_t>> Items(const CGUIDialog& d, uint32_t listId) {
    std::vector<std::pair<int32_t, int32_t>> out;
    const CGUIListBoxMCol* list = d.GetListBoxMCol(listId);
    for (int32_t r = 0; list != nullptr && r < list->ItemPairRows.GetSize(); ++r)
      for (int side = 0; side < 2; ++side)
        if (list->GetItem(r)->itemId[side] != 0)
          out.emplace_back(list->GetItem(r)->itemId[side], list->GetItem(r)->amount[side]);
    return out;
  }

  jObject_NPC npc_;
  test::StringTableFixture strings_{{1111032, 1140374, 1015540, 1140478, 1032245, 1140440}};
};

TEST_F(NpcExchangeButtonTest, TheExchangeOpensItsDialogBesideTheBagWithTheItemsInOrder) {
  // The larger id is written first on purpose. Lua promises no order for such keys, and the dialog
  // is expected to list the items by rising id.
  Exchange(4200002, "[8990150] = 5, [8990003] = 2");
  // Leaves a value from an earlier shop in the buy button, so that the 0 expected below shows it
  // was cleared.
  GetNpcShopDialogs().NpcShopDialog.GetButton(kShopBuyButton)->userValue1 = 4200001;
  Press();
  CGUIDialog& hell = GetExchangeShopDialogs().HellExchangeDialog;
  EXPECT_FALSE(Npc().visible);
  EXPECT_TRUE(hell.visible);
  EXPECT_EQ(hell.x, 300);
  EXPECT_EQ(Items(hell, kHellExchangeList),
            (std::vector<std::pair<int32_t, int32_t>>{{8990003, 2}, {8990150, 5}}));
  EXPECT_EQ(std::u16string(hell.GetStatic(kHellExchangeHeading)->text), u"T1111032");
  EXPECT_EQ(hell.GetButton(kHellExchangeTradeButton)->userValue1, 4200002u);
  EXPECT_EQ(ShopDialogMode(hell), 0) << "not a trade counter";
  EXPECT_EQ(GetNpcShopDialogs().NpcShopDialog.GetButton(kShopBuyButton)->userValue1, 0u);
  EXPECT_TRUE(GetInventoryDialogs().InventoryDialog.visible);
  EXPECT_EQ(GetInventoryDialogs().InventoryDialog.x, 16);
}

TEST_F(NpcExchangeButtonTest, TheThreeShopsOfOneNpcFollowTheButtonsScriptFunction) {
  struct Row {
    uint8_t eightYears, gabo, legend;
    CGUIDialog* shown;
  };
  ExchangeShopDialogs& x = GetExchangeShopDialogs();
  // The rows also fix which flag wins: the eight years flag comes before gabo, and gabo before
  // legend. With no flag set the choice falls on the event exchange shop, the same as for eight
  // years.
  const Row rows[] = {{0, 1, 0, &x.PvpPointExchangeDialog},
                      {1, 1, 0, &x.EventExchangeShopDialog},
                      {0, 0, 1, &x.PvpPointExchangeSecondDialog},
                      {0, 1, 1, &x.PvpPointExchangeDialog},
                      {0, 0, 0, &x.EventExchangeShopDialog}};
  Exchange(4300129, "[8990150] = 1");
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << int(row.eightYears) << int(row.gabo) << int(row.legend));
    // All three are hidden before each press, so a dialog left open by the row before cannot
    // satisfy the check.
    for (CGUIDialog* d :
         {&x.PvpPointExchangeDialog, &x.EventExchangeShopDialog, &x.PvpPointExchangeSecondDialog})
      d->visible = 0;
    ScriptingState& s = GetScriptingState();
    s.EightYearsShopFlag = row.eightYears;
    s.GaboShopFlag = row.gabo;
    s.LegendWeaponShopFlag = row.legend;
    Press();
    EXPECT_TRUE(row.shown->visible);
  }
}

TEST_F(NpcExchangeButtonTest, NothingOpensForAnUnknownKindNoItemsOrAnAbsentNpc) {
  Exchange(4314026, "[8990150] = 1");
  Press();
  EXPECT_TRUE(GetExchangeShopDialogs().TradeShopSecondDialog.visible) << "4314026 is one of five";
  EXPECT_EQ(ShopDialogMode(GetExchangeShopDialogs().TradeShopSecondDialog), 2)
      << "a trade counter keeps its dialog's mode word at 2";
  GetExchangeShopDialogs().TradeShopSecondDialog.visible = 0;
  // Each case fails for one reason: 4314030 is on the map but is no known kind, 4200002 is known
  // but offers no items, and 4200005 has items but is not on the map. In all three the NPC dialog
  // stays open.
  for (const auto& [kind, items] : std::vector<std::pair<int32_t, std::string>>{
           {4314030, "[8990150] = 1"}, {4200002, ""}, {4200005, "[8990150] = 1"}}) {
    SCOPED_TRACE(kind);
    Exchange(kind, items);
    Press();
    EXPECT_TRUE(Npc().visible);
    EXPECT_FALSE(GetExchangeShopDialogs().HellExchangeDialog.visible);
    EXPECT_FALSE(GetExchangeShopDialogs().TradeShopSecondDialog.visible);
  }
}

TEST_F(NpcExchangeButtonTest, TheTradeShopButtonsOpenTheExchangeShopOfAKnownTradeNpc) {
  CGUIDialog& shop = GetExchangeShopDialogs().ExchangeShopDialog;
  // The three buttons must behave alike, so each goes through the same checks with the shop hidden
  // first.
  for (const uint32_t button : {49341u, 49354u, 49366u}) {
    SCOPED_TRACE(button);
    shop.visible = 0;
    Exchange(4314003, "[8990150] = 30, [8990020] = 12");
    Press(button);
    EXPECT_FALSE(Npc().visible);
    EXPECT_TRUE(shop.visible);
    EXPECT_EQ(Items(shop, kExchangeShopList),
              (std::vector<std::pair<int32_t, int32_t>>{{8990020, 12}, {8990150, 30}}));
    EXPECT_EQ(std::u16string(shop.GetStatic(kExchangeShopHeading)->text), u"T1140440");
    EXPECT_EQ(shop.GetButton(kExchangeShopTradeButton)->userValue1, 4314003u);
    // These buttons store the NPC's id in the buy button, whereas the plain exchange button sets
    // it to 0.
    EXPECT_EQ(GetNpcShopDialogs().NpcShopDialog.GetButton(kShopBuyButton)->userValue1, 4314003u);
  }
  // An NPC on the map that keeps no trade shop: the NPC dialog closes, nothing opens.
  shop.visible = 0;
  Exchange(4300200, "[8990150] = 30");
  Press(49341);
  EXPECT_FALSE(Npc().visible);
  EXPECT_FALSE(shop.visible);
  // The id is stored even though no shop opens.
  EXPECT_EQ(GetNpcShopDialogs().NpcShopDialog.GetButton(kShopBuyButton)->userValue1, 4300200u);
  // An NPC not on the map: the NPC dialog stays.
  Exchange(4314099, "[8990150] = 30");
  Press(49341);
  EXPECT_TRUE(Npc().visible);
  // The value is still that of the previous NPC, so a press for an absent one stops before it
  // stores anything.
  EXPECT_EQ(GetNpcShopDialogs().NpcShopDialog.GetButton(kShopBuyButton)->userValue1, 4300200u);
}

}  // namespace
}  // namespace vaelmoor
