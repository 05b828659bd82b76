// The shared close of the item and event shops.
#include "ui/events/shop_close_case.h"
#include "gui/exchange_shop_ids.h"

#include <gtest/gtest.h>

#include "gui/shop_state.h"
#include "scripting/scripting_state.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// One dialog carries the close buttons of the different shops, so each id can be clicked without
// building its own window. Both dialogs are members listed by address in the manager.
class ShopCloseCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    shop_.id = kEventExchangeShopDialogId;
    shop_.visible = 1;
    for (uint32_t id : ShopCloseCase::kIds) shop_.AddButton(id, 0, 0, nullptr, 0, 1, nullptr);
    entry_.id = kCountBoxDialogId;
    GUIManager.dialogList.Add(&shop_);
    GUIManager.dialogList.Add(&entry_);
  }
  void TearDown() override {
    // Runs before the members are destroyed, so the manager keeps no pointer to them. It empties
    // the whole list, not just these two entries.
    GUIManager.dialogList.RemoveAll();
    SaleItem.Clear();
    UiCaseTest::TearDown();
  }
  static void RaiseFlags() {
    ScriptingState& s = GetScriptingState();
    s.EightYearsShopFlag = 1;
    s.GaboShopFlag = 1;
    s.LegendWeaponShopFlag = 1;
  }
  CGUIDialog shop_;
  CGUIDialog entry_;
};

// The first click is spent on the open count entry: it hides the entry, clears the pending sale to
// zeros and drops the hover, while the shop stays. The second finds no entry open and closes the
// shop itself.
TEST_F(ShopCloseCaseTest, AnOpenCountEntryClosesAloneAndTheNextClickClosesTheShop) {
  entry_.visible = 1;
  SaleItem.Set(8510012, 2, 4);
  CGUIControl* close = shop_.GetButton(kSeventhEventShopExitButton);
  close->mouseOver = 1;
  GUIHoverControl = close;
  Click(close);
  EXPECT_EQ(entry_.visible, 0);
  EXPECT_EQ(shop_.visible, 1);
  EXPECT_EQ(GUIHoverControl, nullptr);
  EXPECT_EQ(+SaleItem.itemId, 0);
  EXPECT_EQ(SaleItem.container, 0);
  EXPECT_EQ(SaleItem.cell, 0);

  Click(close);
  EXPECT_EQ(shop_.visible, 0);
  EXPECT_EQ(close->mouseOver, 0);
}

TEST_F(ShopCloseCaseTest, OnlyThreeClosesPutBackTheirOwnShopFlag) {
  struct Flags {
    uint8_t eight_years;
    uint8_t gabo;
    uint8_t legend;
  };
  // The flags and the shop are set up again on each pass, because a click clears one flag at most
  // and hides the shop. Without that, a flag cleared by one id would look cleared by the next.
  for (uint32_t id : ShopCloseCase::kIds) {
    Flags want{1, 1, 1};
    if (id == kEventExchangeShopExitButton) want.eight_years = 0;
    if (id == kPvpPointExchangeExitButton) want.gabo = 0;
    if (id == kPvpPointExchangeSecondExitButton) want.legend = 0;
    RaiseFlags();
    shop_.visible = 1;
    Click(shop_.GetButton(id));
    const ScriptingState& s = GetScriptingState();
    EXPECT_EQ(s.EightYearsShopFlag, want.eight_years) << id;
    EXPECT_EQ(s.GaboShopFlag, want.gabo) << id;
    EXPECT_EQ(s.LegendWeaponShopFlag, want.legend) << id;
    EXPECT_EQ(shop_.visible, 0) << id;
  }
}

}  // namespace
}  // namespace vaelmoor
