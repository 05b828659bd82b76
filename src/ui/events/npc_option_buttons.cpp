/*
 * Opens the guild founding and guild list windows in place of the NPC dialog, and handles the pet
 * option. Both guild openers follow one order: release the button, hide its dialog, show the
 * target, move focus to it, then rebuild its run-time controls. Each leaves the dialogs alone when
 * the control has no dialog.
 */
#include "ui/events/npc_option_buttons.h"

#include <cstdint>

#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "objects/pet_object.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/guild_dialog_state.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/guild_messenger_common.h"
#include "world/scene_project.h"

namespace vaelmoor {

void OnNpcGuildFoundOption(CGUIControl* control) {
  auto* button = dynamic_cast<CGUIButton*>(control);
  if (GetGuildDialogState().GuildFeatureFlag == 0) {
    ShowTextBox(1010002);
    if (button != nullptr) button->pressed = 0;
    return;
  }
  // Guild id 0 already counts as membership; only a negative id lets the founding go on.
  if (OwnGuildId() >= 0) return ShowTextBox(1051001);
  if (control == nullptr || control->dialog == nullptr) return;
  CGUIDialog::ClearFocus();
  if (button != nullptr) button->pressed = 0;
  control->dialog->SetVisible(0);
  CGUIDialog::ClearFocus();
  CGUIDialog& found = GetGuildDialogs().GuildCreateDialog;
  found.SetVisible(1);
  if (CGUIDialog* top = GUIManager.TopDialog(); top != nullptr && top != &found) top->OnFocusOut();
  found.focus = 1;
  // Controls added by an earlier opening are removed first; otherwise each opening would add
  // another name box and button.
  found.RemoveNonFixedControls();
  found.AddIMEEditBox(kGuildCreateNameEdit, u"", 12, 108, 62, 324, 130, 274, 0, nullptr);
  found.AddButton(kGuildCreateButton, 148, 320, GuiSprite(u"btn_Guild_Create.spr"), 0, 0, nullptr);
  if (found.visible) found.Refresh();
}

void OnNpcGuildListOption(CGUIControl* control) {
  // The request is sent before the control is tested, so it goes out even when no window opens.
  GetMessengerServer().SendMsg<3106>();
  if (control == nullptr || control->dialog == nullptr) return;
  CGUIDialog::ClearFocus();
  if (auto* button = dynamic_cast<CGUIButton*>(control)) button->pressed = 0;
  control->dialog->SetVisible(0);
  CGUIDialog::ClearFocus();
  CGUIDialog& list_dialog = GetGuildDialogs().GuildListDialog;
  CGUIListControl* list = list_dialog.GetListControl(kGuildListList);
  if (list != nullptr) list->RemoveAllRows();
  list_dialog.SetVisible(1);
  if (CGUIDialog* top = GUIManager.TopDialog(); top != nullptr && top != &list_dialog)
    top->OnFocusOut();
  list_dialog.focus = 1;
  list_dialog.RemoveNonFixedControls();
  if (list != nullptr) list->visible = 1;
  list_dialog.AddButton(kGuildListViewButton, 79, 346, GuiSprite(u"btn_Guild_Info.spr"), 0, 0,
                        nullptr);
  if (list_dialog.visible) list_dialog.Refresh();
}

void OnNpcPetOption() {
  jObject_PET* pet = g_pProject != nullptr ? g_pProject->GetPet(0) : nullptr;
  // A pet with short value 2 is put into state 1 and the click ends there; the service question
  // needs another click.
  if (pet != nullptr && pet->inUse != 0 && pet->GetShortValue() == 2) {
    ShowTextBox(1113035);
    pet->ChangeState(1);
    return;
  }
  ShowTextBox(1062003, 37834);
}

}  // namespace vaelmoor
