#include "ui/events/guild_npc_buttons.h"

#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "ui/dialogs/alliance_battle_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/guild_messenger_common.h"
#include "ui/events/messenger_request.h"

namespace vaelmoor {

void OnCastleWarProcButton(const CGUIControl* control) {
  CGUIDialog& proclamation = GetAllianceBattleDialogs().CwProcDialog;
  if (control == nullptr || proclamation.visible != 0) return;
  if (OwnGuildRank() >= 10 && OwnGuildId() != -1 && OwnAllianceLeader() != 0) {
    SendMessengerRequest<3112>(NewMessengerRequest<3112>());
    ShowGuildDialogInFront(proclamation);
    return;
  }
  ShowTextBox(1051022);
}

void OnNpcAllianceCreateButton() {
  CGUIDialog& create = GetAllianceBattleDialogs().AllianceCreateDialog;
  if (create.visible != 0) return;
  ShowGuildDialogInFront(create);
  ClearGuildEdit(create, 14962);
  ClearGuildEdit(create, 14963);
  if (CGUIIMEEditBox* first = create.GetIMEEditBox(14962)) create.RequestFocus(first);
}

void OnNpcAsk37684() {
  ShowTextBox(1060012, 37684);
}

void OnOtherGuildMessengerButton() {
  SendMessengerRequest<3132>(NewMessengerRequest<3132>());
}

}  // namespace vaelmoor
