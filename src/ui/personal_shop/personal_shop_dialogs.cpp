/*
 * Builds the personal shop's three windows and lists them in a constant table for the shared
 * dialog table. Each row pairs a dialog id with its builder and with a function that finds the
 * window inside the one PersonalShopDialogs object, so builders and lookups reach the same
 * windows. A builder keeps a fixed order: BeginDialog with the background sprite, then position
 * and controls, then FinishDialog.
 */
#include "ui/personal_shop/personal_shop_dialogs.h"

#include "core/process_owned.h"
#include "gui/emoticon_ids.h"
#include "gui/gui_codes.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

// Finds the window at call time, so kPersonalShopRows can hold plain function addresses and stay
// constexpr.
CGUIDialog* Shop() {
  return &GetPersonalShopDialogs().PersonalShopDialog;
}
CGUIDialog* Price() {
  return &GetPersonalShopDialogs().PersonalShopPriceDialog;
}
CGUIDialog* Buy() {
  return &GetPersonalShopDialogs().PersonalShopBuyDialog;
}

// All three rows name the emoticon list as their second id, so none of these windows depends on
// another of the three for its place.
constexpr FeatureDialogRow kPersonalShopRows[] = {
    {kPersonalShopDialogId, kEmoticonListDialogId, &BuildPersonalShopDialog, &Shop,
     DialogPass::kGame},
    {kPersonalShopPriceDialogId, kEmoticonListDialogId, &BuildPersonalShopPriceDialog, &Price,
     DialogPass::kGame},
    {kPersonalShopBuyDialogId, kEmoticonListDialogId, &BuildPersonalShopBuyDialog, &Buy,
     DialogPass::kGame},
};

}  // namespace

PersonalShopDialogs& GetPersonalShopDialogs() {
  return ProcessOwned<PersonalShopDialogs>();
}

// The span views an array with static storage, so it stays valid for the whole run.
std::span<const FeatureDialogRow> PersonalShopDialogRows() {
  return kPersonalShopRows;
}

// Window state: StageState in stage/stage_state.h, through GetStageState().
void BuildPersonalShopDialog() {
  CGUIDialog& d = GetPersonalShopDialogs().PersonalShopDialog;
  BeginDialog(d, kPersonalShopDialogId, GuiSprite(u"Dialog_personalshop.spr"));
  d.captionHeight = 20;
  PlaceDialog(d, 300, 140);
  AddCloseButton(d);
  d.AddIMEEditBox(kPersonalShopTitleEdit, StringText(1040028), 22, 140, 26, 42, 188, 14, 1,
                  nullptr);
  // The title box is created here but starts hidden, so it stays out of sight until other code
  // shows it.
  HideControl(d, kPersonalShopTitleEdit, kGuiIMEEditBox);
  FinishDialog(d);
}

// Window state: StageState in stage/stage_state.h, through GetStageState().
void BuildPersonalShopPriceDialog() {
  CGUIDialog& d = GetPersonalShopDialogs().PersonalShopPriceDialog;
  BeginDialog(d, kPersonalShopPriceDialogId, GuiSprite(u"Dialog_PShopMsg.spr"));
  d.captionHeight = 20;
  PlaceDialog(d, 320, 140);
  d.AddButton(kPersonalShopPriceOkButton, 113, 129, GuiSprite(u"btn_ok.spr"), 0, 1, nullptr);
  d.AddButton(kPersonalShopPriceCancelButton, 155, 129, GuiSprite(u"btn_Cancel.spr"), 0, 1,
              nullptr);
  AddTextStatic(d, kPersonalShopPriceCountLabel, 31, 18, 156, 0, StringText(1074308));
  d.AddIMEEditBox(kPersonalShopPriceCountEdit, nullptr, 3, 27, 90, 42, 85, 13, 1, nullptr);
  AddTextStatic(d, kPersonalShopPricePriceLabel, 31, 74, 156, 0, StringText(1040002));
  d.AddIMEEditBox(kPersonalShopPricePriceEdit, nullptr, 10, 100, 74, 98, 120, 13, 1, nullptr);
  FinishDialog(d);
}

// Window state: StageState in stage/stage_state.h, through GetStageState().
void BuildPersonalShopBuyDialog() {
  CGUIDialog& d = GetPersonalShopDialogs().PersonalShopBuyDialog;
  BeginDialog(d, kPersonalShopBuyDialogId, GuiSprite(u"Dialog_Message.spr"), 1);
  PlaceDialog(d, 350, 300);
  AddTextStatic(d, kPersonalShopBuyText, 32, 25, 150, 0, StringText(1110006));
  d.AddIMEEditBox(kPersonalShopBuyCountEdit, nullptr, 4, 36, 19, 62, 100, 13, 1, nullptr);
  d.AddButton(kPersonalShopBuyOkButton, 109, 59, GuiSprite(u"btn_ok.spr"), 0, 1, nullptr);
  d.AddButton(kPersonalShopBuyCancelButton, 151, 59, GuiSprite(u"btn_Cancel.spr"), 0, 1, nullptr);
  FinishDialog(d);
}

}  // namespace vaelmoor
