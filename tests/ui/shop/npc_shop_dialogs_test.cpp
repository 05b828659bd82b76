#include "ui/shop/npc_shop_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "dialog_build_fixture.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "resources/ui_sprite_loaders.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/shop_dialogs.h"

namespace vaelmoor {
namespace {

class NpcShopDialogsTest : public test::GameDialogBuildTest {};

TEST_F(NpcShopDialogsTest, TheShopsDialogsKeepTheirControlsAndPlaces) {
  Build();
  const NpcShopDialogs& s = GetNpcShopDialogs();
  // The point shop's close button takes its x from the NPC shop's background.
  EXPECT_EQ(s.PvpPointShopDialog.GetButton(1)->x, GuiFileWidth(u"Dialog_Shop.spr") - 30);
  // Five hidden tabs, each on its own slot; the last created is the checked one.
  const CGUIDialog& shop = s.NpcShopDialog;
  for (uint32_t k = 0; k < 5; ++k) {
    const CGUIRadioButton* tab = shop.GetRadioButton(kShopFirstTab + k);
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->visible);
    EXPECT_FALSE(tab->fixed);
    EXPECT_EQ(tab->checked, k == 4 ? 1 : 0) << k;
    EXPECT_EQ(tab->sprite, &GlobalSpriteTable()[static_cast<size_t>(kShopTabFirstSlot + k)]);
  }
  // The goods lists: 16 wider than their two columns, one row fewer in the point shop.
  EXPECT_EQ(shop.GetListBoxMCol(kShopGoodsList)->width, 2 * 152 + 16);
  EXPECT_EQ(shop.GetListBoxMCol(kShopGoodsList)->height, 42 * 7);
  EXPECT_EQ(s.PvpPointShopDialog.GetListBoxMCol(kShopGoodsList)->height, 42 * 6);
  EXPECT_EQ(s.PvpPointShopDialog.GetButton(kShopBuyButton)->y, 351);
  // Every shop frame has the 20-pixel caption and stands at (300, 150).
  for (const CGUIDialog* d : {&shop, &s.ShopRepurchaseDialog, &s.PvpPointShopDialog}) {
    EXPECT_EQ(d->captionHeight, 20) << d->id;
    EXPECT_EQ(d->x, 300) << d->id;
    EXPECT_EQ(d->y, 150) << d->id;
  }
  EXPECT_NE(s.ShopRepurchaseDialog.GetListBoxMCol(kShopRepurchaseList), nullptr);
  EXPECT_NE(s.ShopRepurchaseDialog.GetButton(kShopRepurchaseBackButton), nullptr);
}

// The shop's rows stand right after the item storage's in the build order (so the manager
// lists the shops where it did), are found by their ids and are released with ui's own rows:
// a second build after the release makes each dialog once, not twice over.
TEST_F(NpcShopDialogsTest, TheTableBuildsTheShopAfterTheStorageAndReleasesItWithItsRows) {
  std::vector<uint32_t> order;
  for (const DialogTableEntry& e : DialogTableInBuildOrder()) order.push_back(e.id);
  const auto storage = std::find(order.begin(), order.end(), kStorageDialogId);
  ASSERT_NE(storage, order.end());
  const std::vector<uint32_t> after(storage + 1, storage + 4);
  EXPECT_EQ(after, (std::vector<uint32_t>{kNpcShopDialogId, kShopRepurchaseDialogId,
                                          kPvpPointShopDialogId}));
  EXPECT_EQ(FindTableDialog(kNpcShopDialogId), &GetNpcShopDialogs().NpcShopDialog);
  EXPECT_EQ(FindTableDialog(kPvpPointShopDialogId), &GetNpcShopDialogs().PvpPointShopDialog);

  Build();
  CGUIDialog& shop = GetNpcShopDialogs().NpcShopDialog;
  const int32_t controls = shop.controls.GetSize();
  ASSERT_GT(controls, 0);
  EXPECT_GE(GUIManager.dialogList.IndexOf(&shop), 0);
  ReleaseGameDialogs();
  EXPECT_EQ(shop.controls.GetSize(), 0);
  EXPECT_LT(GUIManager.dialogList.IndexOf(&shop), 0);
  Build();
  EXPECT_EQ(shop.controls.GetSize(), controls);
  int32_t listed = 0;
  for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i)
    if (GUIManager.dialogList.GetAt(i) == &shop) ++listed;
  EXPECT_EQ(listed, 1);
}

}  // namespace
}  // namespace vaelmoor
