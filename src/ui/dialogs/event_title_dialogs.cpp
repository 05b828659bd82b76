/*
 * Builds four small windows inside one process-wide EventTitleDialogs and fills the list of the
 * title window from the title table. Three of the builders just open a dialog, place it, add a few
 * controls and finish it. The title builder goes further: it writes starting texts into its
 * statics and, after FinishDialog, hands the dialog to FillTitleNickNameList. That function finds
 * the list by id and type, so it depends on the list having been added before.
 */
#include "ui/dialogs/event_title_dialogs.h"

#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

// Colour of the rows that FillTitleNickNameList adds. The three low bytes are equal, so it is a
// grey.
constexpr uint32_t kShownTitleColour = 0xFF7F7F7F;

void SetText(CGUIDialog& d, uint32_t id, const char16_t* text) {
  // A missing control gives null, and dynamic_cast passes null on, so an unknown id or another
  // control class leaves everything unchanged.
  if (auto* s = dynamic_cast<CGUIStatic*>(d.GetControl(id, kGuiStatic))) s->SetTextNoResize(text);
}

}  // namespace

EventTitleDialogs& GetEventTitleDialogs() {
  return ProcessOwned<EventTitleDialogs>();
}

void BuildEventDialog() {
  CGUIDialog& d = GetEventTitleDialogs().EventDialog;
  BeginDialog(d, kEventDialogId, GuiSprite(u"Dialog_Event.spr"));
  PlaceDialog(d, 224, 100);
  d.captionHeight = 20;
  CGUIListControl* list = nullptr;
  // The list is 192 wide but its column 200, so the column reaches slightly past it.
  if (d.AddListControl(kEventList, 54, 73, 192, 104, 1, nullptr, 0, 0, &list) && list != nullptr) {
    list->scrollBarWidth = 16;
    list->rowHeight = 26;
    list->SetColumnWidth(0, 200);
  }
  AddCloseButton(d);
  // Placeholders: the handler that opens the window removes them with its other content.
  d.AddButton(kEventOkButton, 92, 282, GuiSprite(u"btn_ok.spr"), 0, 0, nullptr);
  d.AddButton(kEventCancelButton, 137, 282, GuiSprite(u"btn_Cancel.spr"), 0, 0, nullptr);
  FinishDialog(d);
}

void BuildWishEventDialog() {
  CGUIDialog& d = GetEventTitleDialogs().WishEventDialog;
  BeginDialog(d, kWishEventDialogId, GuiSprite(u"Dialog_Wish_Event.spr"));
  PlaceDialog(d, 150, 90);
  d.captionHeight = 20;
  AddCloseButton(d);
  FinishDialog(d);
}

void BuildTitleNickNameDialog() {
  CGUIDialog& d = GetEventTitleDialogs().TitleNickNameDialog;
  BeginDialog(d, kTitleNickNameDialogId, GuiSprite(u"Dialog_TitleNickName.spr"));
  d.captionHeight = 20;
  d.CenterOnScreen(0, 0);
  // Both are read after BeginDialog, which opens the dialog on its sprite. The statics and buttons
  // below hang on the middle line and the bottom edge.
  const int32_t half = d.width / 2;
  const int32_t h = d.height;
  CGUIListControl* list = nullptr;
  if (d.AddListControl(kTitleNickNameList, 3, 42, 339, 184, 4, nullptr, 0, 0, &list) &&
      list != nullptr) {
    list->visible = 0;
    list->scrollBarWidth = 16;
    list->margin = 9;
    list->rowHeight = 22;
    list->textOffsetY = 5;
    list->SetColumnWidth(0, 92);
  }
  d.AddStatic(kTitleNickNamePoints, 318, 57, nullptr, 0, 1, nullptr);
  SetText(d, kTitleNickNamePoints, u"0");
  d.AddStatic(kTitleNickNameBonusText, half, 270, nullptr, 0, 1, nullptr);
  d.AddStatic(kTitleNickNameFirstItemText, half, 330, nullptr, 0, 1, nullptr);
  d.AddStatic(kTitleNickNameProgress, half + 80, 368, nullptr, 0, 1, nullptr);
  d.AddStatic(kTitleNickNameItemNumber, half - 50, 368, nullptr, 0, 1, nullptr);
  d.AddStatic(kTitleNickNameSecondItemText, half, 410, nullptr, 0, 1, nullptr);
  d.AddButton(1, d.width - 30, 14, GuiSprite(u"btn_CloseBox.spr"), 0, 1, nullptr);
  // Equip and clear stand side by side around the middle and both start hidden. In a window 345
  // wide, half is 172, so they begin at x = 101 and 176.
  d.AddButton(kTitleNickNameEquipButton, half - 71, h - 33, GuiSprite(u"btn_Equip_68.spr"), 0, 1,
              nullptr);
  HideControl(d, kTitleNickNameEquipButton, kGuiButton);
  d.AddButton(kTitleNickNameClearButton, half + 4, h - 33, GuiSprite(u"btn_Clear_68.spr"), 0, 1,
              nullptr);
  HideControl(d, kTitleNickNameClearButton, kGuiButton);
  // Walks the whole id range between the two ends, so the ids of the item texts must stay inside
  // it. An id in the range without a static is skipped by SetText.
  for (uint32_t id = kTitleNickNameBonusText; id <= kTitleNickNameSecondItemText; ++id)
    SetText(d, id, u"-");
  FinishDialog(d);
  FillTitleNickNameList(d);
}

// Rows are only added and never cleared, so calling this twice on one dialog lists the titles
// twice.
void FillTitleNickNameList(CGUIDialog& d) {
  auto* list = dynamic_cast<CGUIListControl*>(d.GetControl(kTitleNickNameList, kGuiListControl));
  if (list == nullptr || g_pTitleNicknameTbl == nullptr) return;
  TitleNicknameTbl& titles = *g_pTitleNicknameTbl;
  // The count before any load: keys at or above it are never looked up.
  const int32_t n = titles.RecordCount();
  for (int32_t key = 0; key < n; ++key) {
    const TB_TITLENICKNAME* title = titles.Find(key);
    // Unused keys and titles with a zero first byte in cells08 get no row, so a row number is not
    // a title key: if key 1 of 0, 1 and 2 is skipped, key 2 becomes the second row.
    if (title == nullptr || title->cells08[0] == 0) continue;
    const char16_t* text = titles.TextOf(title->szName);
    // A title without text still gets an empty row, which keeps one row for each shown title.
    list->AddRow(text != nullptr ? text : u"", kShownTitleColour, 0, 1);
  }
}

// Window state: EmoticonCheatTable in state/emoticon_cheat_table.h, through
// GetEmoticonCheatTable().
void BuildEmoticonDialog() {
  CGUIDialog& d = GetEventTitleDialogs().EmoticonDialog;
  BeginDialog(d, kEmoticonDialogId, GuiSprite(u"Dialog_Emoticon.spr"));
  PlaceDialog(d, 280, 120);
  d.captionHeight = 20;
  AddCloseButton(d);
  d.AddButton(kEmoticonSaveButton, 100, 352, GuiSprite(u"btn_ok.spr"), 0, 1, nullptr);
  d.AddButton(kEmoticonCloseButton, 145, 352, GuiSprite(u"btn_Cancel.spr"), 0, 1, nullptr);
  d.AddButton(kEmoticonKeyConfigButton, 24, 352, GuiSprite(u"Btn_Emoticon_Keysetting.spr"), 0, 1,
              nullptr);
  // The last cell is included. The slots are 34 high in steps of 42, at y = 52, 94, 136 and so on,
  // which leaves 8 pixels between them. The count is unsigned, so the last cell's id must not be
  // below the first.
  for (uint32_t k = 0; k <= kEmoticonLastCell - kEmoticonFirstCell; ++k)
    d.AddSlot(kEmoticonFirstCell + k, 45, 52 + 42 * static_cast<int32_t>(k), 0, 34, 34, 0, nullptr);
  FinishDialog(d);
}

}  // namespace vaelmoor
