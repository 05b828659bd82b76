/*
 * Builds five dialogs from fixed coordinates and sprites, and opens or closes the faction list at
 * run time. The builders share one process-owned ItemResetDialogs: BeginResetDialog sets id,
 * background and place, the controls follow, and FinishDialog ends the build. The two enchant
 * dialogs go through BuildResetDialog, which derives their control ids from one base id.
 * ToggleFactionListDialog works on what BuildFactionListDialog left behind, so that builder has to
 * run first.
 */
#include "ui/dialogs/item_reset_dialogs.h"

#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

ItemResetDialogs& ResetDialogs() {
  return GetItemResetDialogs();
}

void BeginResetDialog(CGUIDialog& d, uint32_t id, const char16_t* background) {
  BeginDialog(d, id, GuiSprite(background));
  d.captionHeight = 20;
  PlaceDialog(d, 250, 150);
}

// A 168-pixel explanation whose text keeps that width.
void AddResetExplanation(CGUIDialog& d, uint32_t id, int32_t y, int32_t text) {
  CGUIStatic* s = nullptr;
  // If the static cannot be made, the dialog just goes without its explanation and the build
  // carries on.
  if (!d.AddStatic(id, 18, y, nullptr, 0, 1, &s) || s == nullptr) return;
  s->width = 168;
  s->SetTextNoResize(StringText(text));
}

// The close button carries the cancel button's id, so both close the dialog one way; made
// first, it is the one GetControl finds.
void BuildResetDialog(CGUIDialog& d, uint32_t id, const char16_t* background, uint32_t first) {
  // Control ids are offsets from first: the explanation takes first itself, OK first + 2, cancel
  // and close first + 3, the slot first + 5. The id header has to keep these distances, since
  // nothing here checks them.
  BeginResetDialog(d, id, background);
  const uint32_t cancel = first + 3;
  AddCloseButton(d, cancel);
  AddResetExplanation(d, first, 47, 1074295);
  d.AddButton(first + 2, 44, 346, GuiSprite(u"btn_Enchant_Init_Ok.spr"), 0, 1, nullptr);
  d.AddButton(cancel, 110, 346, GuiSprite(u"btn_Enchant_Init_Cancel.spr"), 0, 1, nullptr);
  d.AddSlot(first + 5, 86, 202, 0, 34, 34, 1, nullptr);
  FinishDialog(d);
}

void AddFactionListButtons(CGUIDialog& d, int32_t add_x, int32_t cancel_x, int32_t y) {
  // The 0 before the last argument makes these run-time buttons, unlike the fixed ones passed 1
  // elsewhere. RemoveNonFixedControls can therefore drop them, and the toggle can add them again
  // at other coordinates.
  d.AddButton(kFactionListAddButton, add_x, y, GuiSprite(u"btn_Faction_Add.spr"), 0, 0, nullptr);
  d.AddButton(kFactionListCancelButton, cancel_x, y, GuiSprite(u"btn_Faction_Cancel.spr"), 0, 0,
              nullptr);
}

}  // namespace

ItemResetDialogs& GetItemResetDialogs() {
  return ProcessOwned<ItemResetDialogs>();
}

void BuildEnchantInitDialog() {
  BuildResetDialog(ResetDialogs().EnchantInitDialog, kEnchantInitDialogId,
                   u"Dialog_Enchant_Init.spr", kEnchantInitExplanation);
}

void BuildEnchantInitDialog2() {
  BuildResetDialog(ResetDialogs().EnchantInitDialog2, kEnchantInit2DialogId,
                   u"Dialog_Enchant_Init.spr", kEnchantInit2Explanation);
}

void BuildSoulInitDialog() {
  // Its ids skip one: explanation 70435, OK 70437, cancel 70438, slot 70440.
  CGUIDialog& d = ResetDialogs().SoulInitDialog;
  BeginResetDialog(d, kSoulInitDialogId, u"Dialog_Soul_Init.spr");
  AddCloseButton(d, kSoulInitCancelButton);
  AddResetExplanation(d, kSoulInitExplanation, 47, 1074295);
  d.AddButton(kSoulInitOkButton, 44, 346, GuiSprite(u"btn_Enchant_Init_Ok.spr"), 0, 1, nullptr);
  d.AddButton(kSoulInitCancelButton, 110, 346, GuiSprite(u"btn_Enchant_Init_Cancel.spr"), 0, 1,
              nullptr);
  d.AddSlot(kSoulInitSlot, 86, 202, 0, 34, 34, 1, nullptr);
  FinishDialog(d);
}

void BuildFactionListDialog() {
  CGUIDialog& d = ResetDialogs().FactionListDialog;
  BeginResetDialog(d, kFactionListDialogId, u"Dialog_Faction_List.spr");
  AddCloseButton(d);
  d.AddStatic(kFactionListClock, 20, 20, nullptr, 0, 1, nullptr);
  CGUIListControl* list = nullptr;
  if (d.AddListControl(kFactionListList, 41, 93, 171, 227, 2, nullptr, 0, 0, &list) &&
      list != nullptr) {
    list->scrollBarWidth = 16;
    list->margin = 10;
    list->rowHeight = 23;
    list->textOffsetY = 4;
    // Built hidden; ToggleFactionListDialog switches the list on when it opens the dialog.
    list->visible = 0;
    list->SetColumnWidth(0, 85);
    list->SetColumnWidth(1, 127);
  }
  AddFactionListButtons(d, 36, 122, 346);
  FinishDialog(d);
}

void BuildChestnutDialog() {
  CGUIDialog& d = ResetDialogs().ChestnutDialog;
  BeginResetDialog(d, kChestnutDialogId, u"Dialog_Chestnut.spr");
  AddCloseButton(d, kChestnutCancelButton);
  AddResetExplanation(d, kChestnutExplanation, 45, 1074146);
  d.AddButton(kChestnutStartButton, 47, 346, GuiSprite(u"btn_Chestnut_Start.spr"), 0, 1, nullptr);
  d.AddButton(kChestnutCancelButton, 106, 346, GuiSprite(u"btn_Chestnut_Cancel.spr"), 0, 1,
              nullptr);
  // Two slots share the column at x 86, with tops 98 pixels apart (169 and 267).
  d.AddSlot(kChestnutFirstSlot, 86, 169, 0, 34, 34, 1, nullptr);
  d.AddSlot(kChestnutSecondSlot, 86, 267, 0, 34, 34, 1, nullptr);
  FinishDialog(d);
}

void ToggleFactionListDialog() {
  CGUIDialog& d = ResetDialogs().FactionListDialog;
  if (d.visible != 0) {
    d.SetVisible(0);
    return;
  }
  // The old run-time controls must go before new ones are added, or each opening would leave
  // another pair of buttons. The pair made by the build at (36, 346) and (122, 346) gives way to
  // one at (28, 341) and (114, 341).
  d.RemoveNonFixedControls();
  // Made as a run-time control, so the next show replaces it rather than piling up copies.
  d.AddStatic(kFactionListClock, 20, 20, nullptr, 0, 0, nullptr);
  // Looked up only after the removal, so no pointer to a removed control is used; if the list is
  // not found, the dialog opens without it.
  if (CGUIControl* list = d.GetControl(kFactionListList, kGuiListControl)) list->visible = 1;
  AddFactionListButtons(d, 28, 114, 341);
  d.Refresh();
  d.SetVisible(1);
}

}  // namespace vaelmoor
