// The three cash-item purchase windows of one layout and the recommended-items panel.
#include "ui/dialogs/cash_buy_dialogs.h"

#include <gtest/gtest.h>

#include "dialog_build_fixture.h"
#include "gui/cash_buy_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "ui/dialogs/captions_dialog.h"

namespace vaelmoor {
namespace {

// Checks the purchase windows and the recommended-items panel as Build leaves them, all reached
// through the one object that D returns. The purchase windows use the same control ids, so an id
// names a control only together with its dialog. The panel test also reads the item service
// window, because the panel takes its place from that window's position and width.
class CashBuyDialogsTest : public test::GameDialogBuildTest {
 protected:
  static CashBuyDialogs& D() { return GetCashBuyDialogs(); }
};

TEST_F(CashBuyDialogsTest, ThreeWindowsOfOneLayoutShareTheCashShopsIds) {
  Build();
  CGUIDialog* windows[] = {&D().AuctionChargeBuyDialog, &D().ItemOperationCashBuyDialog,
                           &D().RecommendCashBuyDialog};
  for (CGUIDialog* d : windows) {
    SCOPED_TRACE(d == windows[2] ? "recommended" : "cash");
    EXPECT_EQ(d->id, kCashBuyDialogId);
    EXPECT_EQ(d->captionHeight, 20);
    EXPECT_FALSE(d->visible);
    // A window without a width would still fit the formulas below, with x at 400 and the button at
    // -30, so the width is checked first.
    ASSERT_GT(d->width, 0);
    // Integer division: a width of 301 would give 400 - 150 = 250.
    EXPECT_EQ(d->x, 400 - d->width / 2) << "centred on 800 pixels whatever the screen";
    EXPECT_EQ(d->y, 100);
    EXPECT_EQ(d->GetButton(1)->x, d->width - 30);
    const CGUICheckBox* check = d->GetCheckBox(kCashBuyCheck);
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->visible);
    EXPECT_FALSE(check->checked);
    const CGUIListControl* list = d->GetListControl(kCashBuyChoiceList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->rowHeight, 20);
    EXPECT_EQ(list->margin, 9);
    const CGUIListBoxSCol* about = d->GetSColListBox(kCashBuyItemList);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->scrollBarWidth, 16);
  }
  EXPECT_NE(D().AuctionChargeBuyDialog.GetButton(kCashBuyOkButton),
            D().ItemOperationCashBuyDialog.GetButton(kCashBuyOkButton));
  EXPECT_NE(D().RecommendCashBuyDialog.sprite, D().AuctionChargeBuyDialog.sprite);
}

TEST_F(CashBuyDialogsTest, TheFiguresAndTheirButtonsAreNotFixed) {
  Build();
  CGUIDialog& d = D().AuctionChargeBuyDialog;
  for (uint32_t id : {kCashBuyBalanceB, kCashBuyBalanceA, kCashBuyPriceB, kCashBuyPriceA,
                      kCashBuyPeriodCaption}) {
    const CGUIStatic* s = d.GetStatic(id);
    ASSERT_NE(s, nullptr) << id;
    EXPECT_EQ(s->fixed, 0) << id;
    EXPECT_EQ(s->width, 120) << id;
    EXPECT_EQ(s->height, 16) << id;
  }
  // Removes the controls whose fixed is 0. Looking up the OK button or the note gives null
  // afterwards, while button 1 and the check box stay.
  d.RemoveNonFixedControls();
  EXPECT_EQ(d.GetButton(kCashBuyOkButton), nullptr);
  EXPECT_EQ(d.GetStatic(kCashBuyNote), nullptr);
  EXPECT_NE(d.GetButton(1), nullptr);
  EXPECT_NE(d.GetCheckBox(kCashBuyCheck), nullptr);
}

TEST_F(CashBuyDialogsTest, TheRecommendedPanelHangsBesideTheServiceWindowAsItStoodAtTheBuild) {
  Build();
  CGUIDialog& panel = D().RecommendCashDialog;
  const CGUIDialog& service = CaptionsDialog();
  // The panel starts at the service window's right edge, so that window must have its place and
  // width before the panel is placed.
  EXPECT_EQ(panel.x, service.x + service.width);
  EXPECT_EQ(panel.y, service.y);
  EXPECT_EQ(panel.captionHeight, 0);
  for (uint32_t k = 0; k < 3; ++k) {
    // Name and price ids take turns, hence the step of two: k = 2 is four ids past the first.
    // Cells and buy buttons are numbered without gaps and step by one.
    EXPECT_EQ(panel.GetStatic(kRecommendCashFirstName + 2 * k)->width, 240);
    EXPECT_EQ(panel.GetStatic(kRecommendCashFirstPrice + 2 * k)->width, 60);
    ASSERT_NE(panel.GetSlot(kRecommendCashFirstCell + k), nullptr);
    const CGUIButton* buy = panel.GetButton(kRecommendCashFirstBuyButton + k);
    ASSERT_NE(buy, nullptr);
    // Compares addresses, so the sprite must be that very entry of the table: for k = 2, the
    // second one after kRecommendBuyFirstSlot.
    EXPECT_EQ(buy->sprite, &GlobalSpriteTable()[static_cast<size_t>(kRecommendBuyFirstSlot) + k])
        << "each buy button has a slot of its own";
  }
}

}  // namespace
}  // namespace vaelmoor
