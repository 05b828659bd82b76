/*
 * Builds the emoticon shortcut window: a list of seven rows, four tabs, the text fields laid over
 * the rows and one edit box for typing a shortcut. Its place depends on the emoticon window, which
 * therefore has to have its width first. The control ids are computed from base ids, and the
 * editor's readers count on the same numbering.
 */
#include "ui/dialogs/emoticon_list_dialogs.h"

#include "core/message_pump.h"
#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_box_mcol.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {

EmoticonListDialogs& GetEmoticonListDialogs() {
  return ProcessOwned<EmoticonListDialogs>();
}

// Window state: EmoticonCheatTable in state/emoticon_cheat_table.h, through
// GetEmoticonCheatTable().
void BuildEmoticonListDialog() {
  CGUIDialog& d = GetEmoticonListDialogs().EmoticonListDialog;
  BeginDialog(d, kEmoticonListDialogId, GuiSprite(u"Dialog_EmoticonList.spr"));
  d.captionHeight = 20;
  // Taken from the emoticon window's width at this moment: a width of 300 gives x 580. A later
  // change of that width does not move this window.
  PlaceDialog(d, GetEventTitleDialogs().EmoticonDialog.width + 280, 120);
  CGUIListBoxMCol* list = nullptr;
  if (d.AddListBoxMCol(kEmoticonListRows, 9, 48, 152, 42, 7, &list) && list != nullptr)
    SetShopListLook(*list);
  d.AddRadioButton(kEmoticonListFirstTab, 20, 11, 26, GuiSprite(u"radio_emoticon_a.spr"), 0, 1, 1,
                   nullptr);
  d.AddRadioButton(kEmoticonListFirstTab + 1, 20, 55, 26, GuiSprite(u"radio_emoticon_b.spr"), 0, 1,
                   0, nullptr);
  d.AddRadioButton(kEmoticonListFirstTab + 2, 20, 99, 26, GuiSprite(u"radio_emoticon_c.spr"), 0, 1,
                   0, nullptr);
  // EmoticonChosenTab looks for the tabs at the first id plus 0 to 3, so this id has to be the
  // first plus 3.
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
  // Two texts per row, with ids counted from the edit box's id, 14800: row 1 column 1 is 14811 and
  // row 7 column 2 is 14872. The rows are 42 pixels apart, so row 7 stands at 70 + 42 * 6 = 322.
  for (int32_t row = 1; row <= 7; ++row)
    for (int32_t column = 1; column <= 2; ++column)
      AddTextStatic(d, static_cast<uint32_t>(kEmoticonListShortcutEdit + 10 * row + column),
                    column == 1 ? 54 : 206, 70 + 42 * (row - 1), 100, 16, nullptr);
  d.AddIMEEditBox(kEmoticonListShortcutEdit, nullptr, 10, 90, 57, 68, 110, 16, 1, nullptr);
  // The box lies over the first row's left text, at 54, 70, so it stays hidden until a shortcut is
  // edited.
  HideControl(d, kEmoticonListShortcutEdit, kGuiIMEEditBox);
  FinishDialog(d);
  PumpOneMessage();
}

}  // namespace vaelmoor
