// The auction house's buy, sell and second search windows.
#include "ui/dialogs/auction_dialogs.h"

#include <gtest/gtest.h>

#include <string>

#include "dialog_build_fixture.h"
#include "gui/auction_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "ui/dialogs/inventory_dialogs.h"

namespace vaelmoor {
namespace {

// Builds all dialogs and checks the placement, shared ids and field sizes of the three auction
// windows. Each test calls Build itself, because the base fixture only prepares the sprites and
// the table rows, and then reads the dialogs through D(). Several ids repeat between these windows
// and the inventory window, so controls are always looked up through a given dialog. Widths taken
// from pictures depend on the fixture's made-up frame sizes.
class AuctionDialogsTest : public test::GameDialogBuildTest {
 protected:
  static AuctionDialogs& D() { return GetAuctionDialogs(); }
};

TEST_F(AuctionDialogsTest, TheWindowsStandFixedHiddenAndCannotBeDragged) {
  Build();
  for (const CGUIDialog* d :
       {&D().AuctionBuyDialog, &D().AuctionSellDialog, &D().AuctionItemSearchDialog}) {
    SCOPED_TRACE(d->id);
    EXPECT_EQ(d->x, 120);
    EXPECT_EQ(d->y, 100);
    // A caption height of 0 leaves no strip to drag the window by.
    EXPECT_EQ(d->captionHeight, 0);
    EXPECT_FALSE(d->visible);
    EXPECT_GT(d->width, 0);
  }
}

TEST_F(AuctionDialogsTest, TheCloseButtonsAndTheSecondSearchWindowsPlaceFromTheBuyBackground) {
  Build();
  const int32_t buy_width = GuiFileWidth(u"dialog_auction_buy.spr");
  const int32_t sell_width = GuiFileWidth(u"dialog_auction_sell.spr");
  // Guards the test itself. Fixture widths are 40 + slot % 97, so slots 97 apart would come out
  // equal (3 and 100 both give 43) and the checks below could not tell which picture was used.
  ASSERT_NE(buy_width, sell_width);
  EXPECT_EQ(D().AuctionBuyDialog.GetButton(kAuctionCloseButton)->x, buy_width - 25);
  EXPECT_EQ(D().AuctionBuyDialog.GetButton(kAuctionCloseButton)->y, 9);
  EXPECT_EQ(D().AuctionSellDialog.GetButton(kAuctionCloseButton)->x, sell_width - 25);
  // The search window has a background of another width, yet its close button is expected at the
  // buy picture's width less 25. Without this line the next one could pass with either picture.
  EXPECT_NE(GuiFileWidth(u"dialog_auction_impeye.spr"), buy_width);
  EXPECT_EQ(D().AuctionItemSearchDialog.GetButton(kAuctionCloseButton)->x, buy_width - 25);
}

TEST_F(AuctionDialogsTest, ResultListsAreSixteenWiderThanTheirColumns) {
  Build();
  struct Row {
    const CGUIDialog* dialog;
    uint32_t id;
    int8_t insetY;
  };
  for (const Row& r : {Row{&D().AuctionBuyDialog, kAuctionBuyList, 10},
                       Row{&D().AuctionSellDialog, kAuctionSellList, 6},
                       Row{&D().AuctionItemSearchDialog, kAuctionSearchList, 10}}) {
    const CGUIListBoxMCol* list = r.dialog->GetListBoxMCol(r.id);
    ASSERT_NE(list, nullptr) << r.id;
    // 964 for the columns plus 16 for the scroll bar gives 980. The sell list shares this width
    // and differs only in its inset, 6 instead of 10.
    EXPECT_EQ(list->width, 2 * 482 + 16) << r.id;
    EXPECT_EQ(list->scrollBarWidth, 16);
    EXPECT_EQ(list->margin, 3);
    EXPECT_EQ(list->inset, r.insetY);
  }
}

TEST_F(AuctionDialogsTest, SharedIdsAreLookedUpPerWindow) {
  Build();
  const CGUIDialog& buy = D().AuctionBuyDialog;
  const CGUIDialog& sell = D().AuctionSellDialog;
  // Both tabs exist in both windows under the same ids, but as separate buttons, so a change to
  // one window's tab does not reach the other.
  for (uint32_t id : {kAuctionBuyTab, kAuctionSellTab}) {
    ASSERT_NE(buy.GetButton(id), nullptr);
    ASSERT_NE(sell.GetButton(id), nullptr);
    EXPECT_NE(buy.GetButton(id), sell.GetButton(id));
  }
  EXPECT_EQ(std::u16string(buy.GetStatic(kAuctionBuyPage)->text), u"1");
  EXPECT_EQ(std::u16string(sell.GetStatic(kAuctionSellPage)->text), u"1");
  EXPECT_EQ(std::u16string(D().AuctionItemSearchDialog.GetStatic(kAuctionSearchPage)->text), u"1");
  // The sell window's pocket tabs and grid repeat the inventory window's ids.
  const CGUIRadioButton* first = sell.GetRadioButton(kInventoryPocket1Tab);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, GetInventoryDialogs().InventoryDialog.GetRadioButton(kInventoryPocket1Tab));
  EXPECT_TRUE(first->checked);
  // The first tab is the checked one; the other four follow in steps of 37 from x 30, at 67, 104,
  // 141 and 178.
  for (uint32_t k = 1; k < 5; ++k) {
    const CGUIRadioButton* tab = sell.GetRadioButton(kInventoryPocket1Tab + k);
    EXPECT_FALSE(tab->checked);
    EXPECT_EQ(tab->x, 30 + 37 * static_cast<int32_t>(k));
    EXPECT_EQ(tab->y, 97);
  }
  const auto* grid =
      dynamic_cast<const CGUIInvenListBox*>(sell.GetControl(kInventoryGrid, kGuiInvenListBox));
  // The dynamic_cast gives null for a missing grid and for a control of another class, so this one
  // check covers both.
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->width, 226);
  EXPECT_EQ(grid->scrollBarWidth, 16);
  EXPECT_EQ(sell.GetStatic(kAuctionTicket)->width, 25);
  EXPECT_EQ(sell.GetStatic(kAuctionTicket)->height, 25);
}

TEST_F(AuctionDialogsTest, TheSearchFieldsHaveTheirLimits) {
  Build();
  struct Row {
    const CGUIDialog* dialog;
    uint32_t id;
    int32_t x;
    int32_t y;
    int32_t w;
  };
  // The search window's two fields repeat the buy window's x but sit 24 higher: 106 against 82 and
  // 197 against 173. Its name field is the one that is 180 wide instead of 131.
  const Row rows[] = {{&D().AuctionBuyDialog, kAuctionBuyNameEdit, 92, 106, 131},
                      {&D().AuctionBuyDialog, kAuctionBuyMaxPriceEdit, 138, 197, 131},
                      {&D().AuctionSellDialog, kAuctionSellPriceEdit, 120, 311, 131},
                      {&D().AuctionItemSearchDialog, kAuctionSearchNameEdit, 92, 82, 180},
                      {&D().AuctionItemSearchDialog, kAuctionSearchMaxPriceEdit, 138, 173, 131}};
  for (const Row& r : rows) {
    const CGUIIMEEditBox* edit = r.dialog->GetIMEEditBox(r.id);
    ASSERT_NE(edit, nullptr) << r.id;
    EXPECT_EQ(edit->x, r.x) << r.id;
    EXPECT_EQ(edit->y, r.y) << r.id;
    EXPECT_EQ(edit->width, r.w) << r.id;
    EXPECT_EQ(edit->height, 13) << r.id;
  }
}

}  // namespace
}  // namespace vaelmoor
