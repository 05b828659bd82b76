// The NPC dialog's shop buttons: goods from the NPC script into the catalogue or the shop.
#include "ui/shop/npc_shop_tab_case.h"
#include "gui/shop_window_ids.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "gui/gui_list_box_mcol.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/shop/npc_shop_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Presses shop buttons on the NPC dialog and checks which window opens, with what goods, title and
// mode. The script functions return an NPC id and a table of item id to amount; the weapon and pet
// buttons fill the catalogue, which is PvpPointShopDialog, and the exchange button fills
// NpcShopDialog. The NPC id must be found in NpcIndex and the goods must not be empty, or the NPC
// dialog stays. Tests vary a case by reassigning the Lua globals NPC and GOODS before the press.
constexpr const char* kShopScript = R"lua(
NPC = 4200001
GOODS = {[3] = 30, [1] = 10, [2] = 20}
function getweapon() return NPC, GOODS end
function getpet() return NPC, GOODS end
function getExchange() return NPC, {[8990150] = 5} end
)lua";

class NpcShopTabTest : public test::UiCaseTest {
 protected:
  NpcShopTabTest() {
    EXPECT_EQ(Run(kShopScript), "");
    BuildNpcSayDialog();
    BuildNpcShopDialog();
    BuildPvpPointShopDialog();
    BuildInventoryDialog();
    GetInventoryDialogs().InventoryDialog.width = 300;
    Npc().visible = 1;
    // One object serves three ids, since the tests vary only the id. 4999999 is left out on
    // purpose and stands for an NPC that is not there.
    NpcIndex[4200001] = &npc_;
    NpcIndex[4240006] = &npc_;
    NpcIndex[4100001] = &npc_;
  }
  static CGUIDialog& Npc() { return GetNpcQuestDialogs().NpcSayDialog; }
  static CGUIDialog& Catalogue() { return GetNpcShopDialogs().PvpPointShopDialog; }
  static CGUIDialog& Shop() { return GetNpcShopDialogs().NpcShopDialog; }
  // The button's id alone selects the category, so a fresh button with that id stands in for the
  // one the script would create.
  void Press(uint32_t id) {
    CGUIButton* b = nullptr;
    Npc().AddButton(id, 140, 100, nullptr, 0, 0, &b);
    Click(b);
  }
  // Flattens the two-column rows into one list, left cell before right, and skips cells with item
  // 0. Three goods take two rows, the last one half empty. A dialog without the list gives an
  // empty result.
  static std::vector<std::pair<int32_t, int64_t>> Goods(CGUIDialog& d) {
    std::vector<std::pair<int32_t, int64_t>> out;
    const CGUIListBoxMCol* list = d.GetListBoxMCol(kShopGoodsList);
    for (int32_t r = 0; list != nullptr && r < list->ItemPairRows.GetSize(); ++r)
      for (int side = 0; side < 2; ++side)
        if (list->GetItem(r)->itemId[side] != 0)
          out.emplace_back(list->GetItem(r)->itemId[side], list->GetItem(r)->amount[side]);
    return out;
  }

  jObject_NPC npc_;
  test::StringTableFixture strings_{{1110010, 1110013, 1112089, 1010196, 1064133}};
};

TEST_F(NpcShopTabTest, AWeaponTabListsTheGoodsInKeyOrderBesideTheInventory) {
  Press(49159);
  // Lua does not define the order in which a table is walked, and GOODS is written as 3, 1, 2, so
  // the ascending order has to come from sorting the keys.
  EXPECT_EQ(Goods(Catalogue()),
            (std::vector<std::pair<int32_t, int64_t>>{{1, 10}, {2, 20}, {3, 30}}));
  EXPECT_EQ(std::u16string(Catalogue().GetStatic(kShopTitle)->text), u"T1110010");
  EXPECT_EQ(ShopDialogMode(Catalogue()), 0);
  EXPECT_FALSE(Npc().visible);
  EXPECT_TRUE(Catalogue().visible);
  EXPECT_TRUE(Catalogue().focus);
  EXPECT_EQ((std::pair{Catalogue().x, Catalogue().y}), (std::pair{300, 150}));
  EXPECT_EQ(GetInventoryDialogs().InventoryDialog.x, 16);
  EXPECT_TRUE(GetInventoryDialogs().InventoryDialog.visible);
  // Both windows' buy buttons receive the NPC id, although only the catalogue opens.
  EXPECT_EQ(Catalogue().GetButton(kShopBuyButton)->userValue1, 4200001);
  EXPECT_EQ(Shop().GetButton(kShopBuyButton)->userValue1, 4200001);
}

TEST_F(NpcShopTabTest, TheTitleAndModeFollowTheNpc) {
  // The script functions read NPC when called, so the new id takes effect at the next press.
  ASSERT_EQ(Run("NPC = 4240006"), "");
  Press(49159);
  EXPECT_EQ(std::u16string(Catalogue().GetStatic(kShopTitle)->text), u"T1112089");
  EXPECT_EQ(ShopDialogMode(Catalogue()), 1);
  // The pet tab has no title of that NPC: an empty title, the mode kept.
  Press(49162);
  EXPECT_EQ(std::u16string(Catalogue().GetStatic(kShopTitle)->text), u"");
  EXPECT_EQ(ShopDialogMode(Catalogue()), 1);
  ASSERT_EQ(Run("NPC = 4100001"), "");
  Press(49159);
  EXPECT_EQ(std::u16string(Catalogue().GetStatic(kShopTitle)->text), u"");
  EXPECT_EQ(ShopDialogMode(Catalogue()), 1);
}

TEST_F(NpcShopTabTest, AnOpenShopRefusesEveryShopButton) {
  Shop().visible = 1;
  // One button leads to the catalogue and the other to the shop; an open shop window blocks both.
  for (uint32_t id : {49159u, 49179u}) {
    // Without this the second pass would also find the first pass's box text.
    ClearRecentSystemMessages();
    Press(id);
    EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1010196"});
    EXPECT_TRUE(Goods(Catalogue()).empty());
    EXPECT_TRUE(Npc().visible);
  }
}

TEST_F(NpcShopTabTest, WithoutTheNpcObjectOrGoodsTheNpcDialogStays) {
  // GOODS still has its three entries here, so the refusal comes from the missing NPC object
  // alone. The next step reverses this: a known NPC with no goods.
  ASSERT_EQ(Run("NPC = 4999999"), "");
  Press(49159);
  EXPECT_TRUE(Npc().visible);
  ASSERT_EQ(Run("NPC = 4200001 GOODS = {}"), "");
  Press(49159);
  EXPECT_TRUE(Npc().visible);
  EXPECT_FALSE(Catalogue().visible);
  // A category without a script function reads nothing.
  Press(49160);
  EXPECT_TRUE(Npc().visible);
}

TEST_F(NpcShopTabTest, TheExchangeCounterOpensTheShopWithItsOwnButton) {
  Press(49179);
  EXPECT_EQ(Goods(Shop()), (std::vector<std::pair<int32_t, int64_t>>{{8990150, 5}}));
  EXPECT_EQ(std::u16string(Shop().GetStatic(kShopTitle)->text), u"T1064133");
  EXPECT_FALSE(Shop().GetButton(kShopRepurchaseButton)->visible);
  EXPECT_EQ(Shop().GetButton(kShopBuyButton)->sprite, GuiSprite(u"btn_BloodSeed_Exchange.spr"));
  // The exchange counter has mode 2, beside the 0 and 1 that the catalogue takes from the NPC.
  EXPECT_EQ(ShopDialogMode(Shop()), 2);
  EXPECT_TRUE(Shop().visible);
  EXPECT_FALSE(Npc().visible);
}

}  // namespace
}  // namespace vaelmoor
