#include "ui/events/guild_npc_buttons.h"

#include "core/app_globals.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "resources/text_renderer.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/alliance_battle_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/guild_dialog_state.h"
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

void OnNpcGuildWarInfoButton() {
  if (OwnGuildWarState() >= 2) return ShowTextBox(1060043);
  if (GetGuildDialogState().GuildWarCountWord >= 40 && AccountLevel.load() == 0)
    return ShowTextBox(1010050);
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  CGUIStatic* say = npc.GetStatic(49500);
  if (say != nullptr) say->SetTextNoResize(StringText(1060001));
  const CGUIControl* last = nullptr;
  for (int32_t i = npc.controls.GetSize() - 1; i >= 0 && last == nullptr; --i)
    last = npc.controls.GetAt(i);
  int32_t y = 15;
  if (last != nullptr && last == say) {
    CTextRenderer* renderer = GetGuiServices().textRenderer;
    const int32_t height =
        renderer != nullptr
            ? renderer->CountWrappedLines(say->text, say->width - 5, 15, 1.0f, nullptr, false)
            : 15;
    y = say->y + height + 15;
  } else if (last != nullptr) {
    y = last->y + 15;
  }
  npc.AddTextButton(14923, 20, y, StringText(1012033), 0, nullptr);
  CGUIDialog::ClearFocus();
  ShowGuildDialogInFront(npc);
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
