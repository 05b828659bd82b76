/*
 * Builds the frames of the three NPC shop dialogs, which live in one process-owned struct. Small
 * helpers add the parts the frames share, and kNpcShopRows pairs the dialog ids with their
 * builders and getters for the dialog table. The builders set up controls only; goods, titles and
 * the NPC id are filled in when a shop is opened.
 */
#include "ui/shop/npc_shop_dialogs.h"

#include <cstdint>

#include "core/message_pump.h"
#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_box_mcol.h"
#include "resources/ui_sprite_loaders.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/shop_dialogs.h"

namespace vaelmoor {
namespace {

// The start every shop frame shares: the dialog recipe's, with a 20-pixel caption, at (300, 150).
void Begin(CGUIDialog& d, uint32_t id, jSprite* background) {
  BeginDialog(d, id, background);
  d.captionHeight = 20;
  PlaceDialog(d, 300, 150);
}

// Only the height differs between the frames: 395 in the two taller ones, 351 in the PvP point
// shop.
void AddBuyAndOut(CGUIDialog& d, int32_t y) {
  d.AddButton(kShopBuyButton, 199, y, GuiSprite(u"btn_buy.spr"), 0, 1, nullptr);
  d.AddButton(kShopOutButton, 263, y, GuiSprite(u"btn_out.spr"), 0, 1, nullptr);
}

// The goods list of the shop frame, with the settings every shop list gets.
void AddGoodsList(CGUIDialog& d, uint32_t id, int32_t rows) {
  CGUIListBoxMCol* list = nullptr;
  if (d.AddListBoxMCol(id, 4, 91, 152, 42, rows, &list) && list != nullptr) SetShopListLook(*list);
}

// ResizeControl finds the static by id and kind, so it has to follow AddStatic.
void AddTitle(CGUIDialog& d, uint32_t id) {
  d.AddStatic(id, 17, 57, nullptr, 0, 1, nullptr);
  ResizeControl(d, id, kGuiStatic, 280, 24);
}

// These getters let the constexpr table below hold function pointers, so the dialogs are fetched
// when a getter is called and not while the table is initialised.
CGUIDialog* NpcShop() {
  return &GetNpcShopDialogs().NpcShopDialog;
}
CGUIDialog* ShopRepurchase() {
  return &GetNpcShopDialogs().ShopRepurchaseDialog;
}
CGUIDialog* PvpPointShop() {
  return &GetNpcShopDialogs().PvpPointShopDialog;
}

constexpr FeatureDialogRow kNpcShopRows[] = {
    {kNpcShopDialogId, kStorageDialogId, &BuildNpcShopDialog, &NpcShop, DialogPass::kGame},
    {kShopRepurchaseDialogId, kStorageDialogId, &BuildShopRepurchaseDialog, &ShopRepurchase,
     DialogPass::kGame},
    {kPvpPointShopDialogId, kStorageDialogId, &BuildPvpPointShopDialog, &PvpPointShop,
     DialogPass::kGame},
};

}  // namespace

NpcShopDialogs& GetNpcShopDialogs() {
  return ProcessOwned<NpcShopDialogs>();
}

// The span refers to a constant array of static storage, so it stays valid for the whole run.
std::span<const FeatureDialogRow> NpcShopDialogRows() {
  return kNpcShopRows;
}

void BuildNpcShopDialog() {
  CGUIDialog& d = GetNpcShopDialogs().NpcShopDialog;
  Begin(d, kNpcShopDialogId, GuiSprite(u"Dialog_Shop.spr"));
  AddCloseButton(d);
  AddBuyAndOut(d, 395);
  static constexpr int32_t kTabX[] = {7, 70, 134, 198, 262};
  for (uint32_t k = 0; k < 5; ++k) {
    // Tab k takes shared slot 287 + k, so the five tabs use slots 287 to 291.
    jSprite* tab = &GlobalSpriteTable()[static_cast<size_t>(kShopTabFirstSlot) + k];
    d.AddRadioButton(kShopFirstTab + k, 7, kTabX[k], 28, tab, 0, 0, 1, nullptr);
    // Tabs start hidden; opening a store shows those its store list record has a value for.
    HideControl(d, kShopFirstTab + k, kGuiRadioButton);
  }
  d.AddButton(kShopRepurchaseButton, 14, 390, GuiSprite(u"btn_Repurchase_Change.spr"), 0, 1,
              nullptr);
  CGUIListBoxMCol* goods = nullptr;
  d.AddListBoxMCol(kShopGoodsList, 4, 91, 152, 42, 7, &goods);
  AddTitle(d, kShopTitle);
  // The goods list's settings come after the title.
  if (goods != nullptr) SetShopListLook(*goods);
  FinishDialog(d);
}

void BuildShopRepurchaseDialog() {
  CGUIDialog& d = GetNpcShopDialogs().ShopRepurchaseDialog;
  Begin(d, kShopRepurchaseDialogId, GuiSprite(u"Dialog_Shop_Repurchase.spr"));
  AddCloseButton(d);
  AddBuyAndOut(d, 395);
  d.AddButton(kShopRepurchaseBackButton, 14, 391, GuiSprite(u"btn_Shop_Change.spr"), 0, 1, nullptr);
  AddGoodsList(d, kShopRepurchaseList, 7);
  AddTitle(d, kShopRepurchaseTitle);
  FinishDialog(d);
  PumpOneMessage();
}

// A shorter frame with six goods rows instead of seven. It uses the same title and goods list ids
// as the NPC shop, so code that fills a shop by those ids works on either dialog.
void BuildPvpPointShopDialog() {
  CGUIDialog& d = GetNpcShopDialogs().PvpPointShopDialog;
  Begin(d, kPvpPointShopDialogId, GuiSprite(u"Dialog_Shop_Pvppoint.spr"));
  // The close button stands where the NPC shop has its own.
  d.AddButton(1, GuiFileWidth(u"Dialog_Shop.spr") - 30, 7, GuiSprite(u"btn_CloseDialog.spr"), 0, 1,
              nullptr);
  AddBuyAndOut(d, 351);
  AddTitle(d, kShopTitle);
  AddGoodsList(d, kShopGoodsList, 6);
  FinishDialog(d);
}

}  // namespace vaelmoor
