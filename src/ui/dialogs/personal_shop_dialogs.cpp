/*
 * Builds the emoticon list and the personal shop's own window, price form and purchase form. The
 * dialogs live in the shared PersonalShopDialogs and follow one course: BeginDialog, place,
 * controls, FinishDialog. Prompts and labels are read from the string table while building, so the
 * table has to be loaded before and a later change to it does not reach them.
 */
#include "ui/dialogs/personal_shop_dialogs.h"

#include "core/message_pump.h"
#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_static.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

// A static without a sprite, given its width (and height when above 0) and its text.
void AddTextStatic(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
                   const char16_t* text) {
  CGUIStatic* s = nullptr;
  if (!d.AddStatic(id, x, y, nullptr, 0, 1, &s) || s == nullptr) return;
  if (text != nullptr) s->SetTextNoResize(text);
  // The size is assigned after the text, so these values are the ones that stand. A height of 0
  // keeps the one the control was created with, as the price and purchase labels do.
  s->width = w;
  if (h > 0) s->height = h;
}

}  // namespace

PersonalShopDialogs& GetPersonalShopDialogs() {
  return ProcessOwned<PersonalShopDialogs>();
}

void BuildEmoticonListDialog() {
  CGUIDialog& d = GetPersonalShopDialogs().EmoticonListDialog;
  BeginDialog(d, kEmoticonListDialogId, GuiSprite(u"Dialog_EmoticonList.spr"));
  d.captionHeight = 20;
  // Placed to the right by the emoticon dialog's width, which is read at this moment, so that
  // dialog must be built earlier. A width of 200 gives x 480.
  PlaceDialog(d, GetEventTitleDialogs().EmoticonDialog.width + 280, 120);
  CGUIListBoxMCol* list = nullptr;
  if (d.AddListBoxMCol(kEmoticonListRows, 9, 48, 152, 42, 7, &list) && list != nullptr)
    SetShopListLook(*list);
  // The four tabs form radio group 20, stand 44 pixels apart and start with the first one set. The
  // middle two get their ids by adding 1 and 2 to the first tab's.
  d.AddRadioButton(kEmoticonListFirstTab, 20, 11, 26, GuiSprite(u"radio_emoticon_a.spr"), 0, 1, 1,
                   nullptr);
  d.AddRadioButton(kEmoticonListFirstTab + 1, 20, 55, 26, GuiSprite(u"radio_emoticon_b.spr"), 0, 1,
                   0, nullptr);
  d.AddRadioButton(kEmoticonListFirstTab + 2, 20, 99, 26, GuiSprite(u"radio_emoticon_c.spr"), 0, 1,
                   0, nullptr);
  d.AddRadioButton(kEmoticonListLastTab, 20, 143, 26, GuiSprite(u"radio_emoticon_d.spr"), 0, 1, 0,
                   nullptr);
  // The close button comes first, so a lookup of the OK id finds it; both commit like OK.
  AddCloseButton(d, kEmoticonListOkButton);
  d.AddCheckBox(kEmoticonListEditCheck, 261, 26, GuiSprite(u"Btn_EmoticonList_Setting.spr"), 0, 1,
                0, nullptr);
  d.AddButton(kEmoticonListDefaultButton, 13, 352, GuiSprite(u"Btn_EmoticonList_Default.spr"), 0, 1,
              nullptr);
  d.AddButton(kEmoticonListOkButton, 184, 352, GuiSprite(u"Btn_EmoticonList_Ok.spr"), 0, 1,
              nullptr);
  d.AddButton(kEmoticonListKeyButton, 264, 352, GuiSprite(u"btn_emoticon_key.spr"), 0, 1, nullptr);
  // One text for each of the two columns in the list's seven rows. The id is the shortcut entry's
  // plus 10 * row + column, from +11 at the top left to +72 at the bottom right, so those ids must
  // stay free. The step of 42 equals the list's row height, which puts row 7 at y 322.
  for (int32_t row = 1; row <= 7; ++row)
    for (int32_t column = 1; column <= 2; ++column)
      AddTextStatic(d, static_cast<uint32_t>(kEmoticonListShortcutEdit + 10 * row + column),
                    column == 1 ? 54 : 206, 70 + 42 * (row - 1), 100, 16, nullptr);
  // The entry itself has the base id, outside the run of texts, and starts hidden over the first
  // text on the left.
  d.AddIMEEditBox(kEmoticonListShortcutEdit, nullptr, 10, 90, 57, 68, 110, 16, 1, nullptr);
  HideControl(d, kEmoticonListShortcutEdit, kGuiIMEEditBox);
  FinishDialog(d);
  // Comes after FinishDialog, so a message handled here meets a finished dialog.
  PumpOneMessage();
}

void BuildPersonalShopDialog() {
  CGUIDialog& d = GetPersonalShopDialogs().PersonalShopDialog;
  BeginDialog(d, kPersonalShopDialogId, GuiSprite(u"Dialog_personalshop.spr"));
  d.captionHeight = 20;
  PlaceDialog(d, 300, 140);
  AddCloseButton(d);
  d.AddIMEEditBox(kPersonalShopTitleEdit, StringText(1040028), 22, 140, 26, 42, 188, 14, 1,
                  nullptr);
  // The title entry is filled from the string table but starts hidden, so code that opens the shop
  // has to show it when a title is to be typed.
  HideControl(d, kPersonalShopTitleEdit, kGuiIMEEditBox);
  FinishDialog(d);
}

void BuildPersonalShopPriceDialog() {
  CGUIDialog& d = GetPersonalShopDialogs().PersonalShopPriceDialog;
  BeginDialog(d, kPersonalShopPriceDialogId, GuiSprite(u"Dialog_PShopMsg.spr"));
  d.captionHeight = 20;
  PlaceDialog(d, 320, 140);
  d.AddButton(kPersonalShopPriceOkButton, 113, 129, GuiSprite(u"btn_ok.spr"), 0, 1, nullptr);
  d.AddButton(kPersonalShopPriceCancelButton, 155, 129, GuiSprite(u"btn_Cancel.spr"), 0, 1,
              nullptr);
  // The label and entry pairs are added after the buttons, count first and price below it, and are
  // told apart by id alone.
  AddTextStatic(d, kPersonalShopPriceCountLabel, 31, 18, 156, 0, StringText(1074308));
  d.AddIMEEditBox(kPersonalShopPriceCountEdit, nullptr, 3, 27, 90, 42, 85, 13, 1, nullptr);
  AddTextStatic(d, kPersonalShopPricePriceLabel, 31, 74, 156, 0, StringText(1040002));
  d.AddIMEEditBox(kPersonalShopPricePriceEdit, nullptr, 10, 100, 74, 98, 120, 13, 1, nullptr);
  FinishDialog(d);
}

void BuildPersonalShopBuyDialog() {
  CGUIDialog& d = GetPersonalShopDialogs().PersonalShopBuyDialog;
  BeginDialog(d, kPersonalShopBuyDialogId, GuiSprite(u"Dialog_Message.spr"), 1);
  PlaceDialog(d, 350, 300);
  AddTextStatic(d, kPersonalShopBuyText, 32, 25, 150, 0, StringText(1110006));
  // The count entry shares a line with the two buttons: it spans x 19 to 119, while the OK button
  // starts at 109, so widening it covers more of that button.
  d.AddIMEEditBox(kPersonalShopBuyCountEdit, nullptr, 4, 36, 19, 62, 100, 13, 1, nullptr);
  d.AddButton(kPersonalShopBuyOkButton, 109, 59, GuiSprite(u"btn_ok.spr"), 0, 1, nullptr);
  d.AddButton(kPersonalShopBuyCancelButton, 151, 59, GuiSprite(u"btn_Cancel.spr"), 0, 1, nullptr);
  FinishDialog(d);
}

}  // namespace vaelmoor
