/*
 * OpenNpcSellList is run against a fake script port that hands back item and price pairs, and the
 * tests check the shop window it fills and opens. The NPC id picks the script path, the pairs go
 * into the list box two to a row, and the shop and inventory dialogs are then placed and shown. A
 * script that fails or returns no pairs leaves the windows alone but still updates the stage
 * flags.
 */
#include "gui/npc_sell_list.h"

#include <string>
#include <vector>

#include "core/code_page_fonts.h"
#include "gui/gui_button.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_test_support.h"
#include "gui/inventory_window_ids.h"
#include "gui/shop_window_ids.h"
#include "support/npc_sell_script_port_fake.h"
#include "support/scoped_resource_config.h"
#include "support/stage_flags_port_fake.h"

namespace vaelmoor {
namespace {

// The NPC shop, the inventory and another dialog on top that holds the focus.
class NpcSellListTest : public test::GuiTest {
 protected:
  // Both shop windows start hidden and the unrelated top dialog holds the focus, so each test can
  // tell whether the call showed anything or moved the focus.
  void SetUp() override {
    GuiTest::SetUp();
    savedCodePage_ = ClientCodePage;
    ClientCodePage = 949;
    // The toolkit's reset put the null ports back over the fixture's fakes.
    SetNpcSellScriptPort(&script_);
    SetStageFlagsPort(&stage_);
    shop_ = &Dialog(kNpcShopDialogId, 0, 0, 200, 300);
    shop_->visible = 0;
    ASSERT_TRUE(shop_->AddListBoxMCol(kShopGoodsList, 10, 10, 180, 30, 5, &list_));
    ASSERT_TRUE(shop_->AddButton(kShopBuyButton, 10, 250, nullptr, 0, 1, &buy_));
    inventory_ = &Dialog(kInventoryDialogId, 600, 400, 240, 320);
    inventory_->visible = 0;
    top_ = &Dialog(5555, 0, 0, 10, 10);
    top_->focus = 1;
  }
  void TearDown() override {
    ClientCodePage = savedCodePage_;
    GuiTest::TearDown();
  }

  uint32_t savedCodePage_ = 0;
  // This folder is the root of the script paths expected below.
  test::ScopedResourceConfig config_{u"./zChina"};
  test::NpcSellScriptPortFake script_;
  test::StageFlagsPortFake stage_;
  CGUIDialog* shop_ = nullptr;
  CGUIDialog* inventory_ = nullptr;
  CGUIDialog* top_ = nullptr;
  CGUIListBoxMCol* list_ = nullptr;
  CGUIButton* buy_ = nullptr;
};

// The number in the path is the id less 4000000, so 4000123 gives 123. The pairs arrive unordered
// as 30, 10, 20 and are stored as 10 and 20 in row 0 and 30 in row 1. The earlier shop's item 99
// must be gone, or the row contents would differ.
TEST_F(NpcSellListTest, TheScriptsListFillsAndOpensTheShopBesideTheInventory) {
  script_.list = {{30, 3000}, {10, 1000}, {20, 2000}};
  list_->AddItemValue(99, 99);  // what an earlier shop left
  OpenNpcSellList(4000123);
  ASSERT_EQ(script_.paths.size(), 1u);
  EXPECT_EQ(script_.paths[0], "./zChina/Script/npc_123.luc");
  EXPECT_EQ(stage_.npcRequestPending, 0);
  EXPECT_EQ(stage_.npcShopOpen, 1);
  // In ascending key order, two to a row.
  ASSERT_EQ(list_->ItemPairRows.GetSize(), 2);
  EXPECT_EQ(list_->GetItem(0)->itemId[0], 10);
  EXPECT_EQ(list_->GetItem(0)->amount[0], 1000);
  EXPECT_EQ(list_->GetItem(0)->itemId[1], 20);
  EXPECT_EQ(list_->GetItem(1)->itemId[0], 30);
  EXPECT_EQ(list_->GetItem(1)->amount[0], 3000);
  // The buy button carries the NPC id, which ties a later purchase to this shop.
  EXPECT_EQ(buy_->userValue1, 4000123);
  EXPECT_EQ(shop_->visible, 1);
  EXPECT_EQ(shop_->x, 300);
  EXPECT_EQ(shop_->y, 150);
  // Moving the dialog must also move its controls' screen rectangles, or clicks would miss the
  // button: 150 + 250 = 400.
  EXPECT_EQ(buy_->rcScreen.top, 150 + 250);
  EXPECT_EQ(inventory_->visible, 1);
  // The inventory is 240 wide and its right edge goes to 316, which puts its left edge at 76.
  EXPECT_EQ(inventory_->x, 316 - 240);
  EXPECT_EQ(inventory_->y, 150);
  EXPECT_EQ(top_->focus, 0);
  EXPECT_EQ(shop_->gameValues[0], 1);
}

TEST_F(NpcSellListTest, AScriptThatDoesNotRunOrSellsNothingShowsNothing) {
  for (bool runs : {false, true}) {
    script_.runs = runs;
    script_.list.clear();
    // Set again on each pass, because the previous call cleared it.
    stage_.npcRequestPending = 1;
    OpenNpcSellList(4000001);
    EXPECT_EQ(stage_.npcRequestPending, 0);
    // The open flag is set even though no window appears.
    EXPECT_EQ(stage_.npcShopOpen, 1);
    EXPECT_EQ(shop_->visible, 0);
    EXPECT_EQ(inventory_->visible, 0);
    EXPECT_EQ(top_->focus, 1);
    EXPECT_EQ(buy_->userValue1, 0);
  }
}

// Subtracting the base from 12 gives -3999988, which is formatted as a plain number.
TEST_F(NpcSellListTest, TheNpcIdOnlyPicksANumberInsideTheScriptFolder) {
  OpenNpcSellList(12);  // an id below the NPC base still names a number, never a path
  ASSERT_EQ(script_.paths.size(), 1u);
  EXPECT_EQ(script_.paths[0], "./zChina/Script/npc_-3999988.luc");
}

}  // namespace
}  // namespace vaelmoor
