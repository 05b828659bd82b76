/*
 * Links the war to the interface: names and the start and end banners go to GuildWarUI, and the
 * closing methods tidy the party and chat windows. Each dialog or control is looked up by id on
 * every call and skipped when it is not found.
 */
#include "features/guild_war/guild_war_windows.h"

#include "features/guild_war/guild_war_ui.h"
#include "gui/chat_room_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/messenger_window_ids.h"
#include "gui/party_window_ids.h"
#include "stage/stage_state.h"
#include "state/party_state.h"
#include "ui/dialogs/party_dialogs.h"

namespace vaelmoor {

void GuildWarWindows::SetGuildWarPair(const std::u16string& own, const std::u16string& other) {
  GetGuildWarUI().SetNames(own, other);
}

// Kinds other than 0 and 1 are dropped here; GuildWarBoard queues kinds 2 and 3.
void GuildWarWindows::AddGuildWarEntry(const std::u16string& own, const std::u16string& other,
                                       int32_t kind) {
  if (kind == 0)
    GetGuildWarUI().QueueKind0(own, other);
  else if (kind == 1)
    GetGuildWarUI().QueueKind1(own, other);
}

void GuildWarWindows::CloseWarPartyWindows() {
  // The party ends with its windows: both flags clear.
  GetPartyState().SetInParty(0);
  if (CGUIDialog* party = FindDialog(kPartyOptionDialogId)) {
    party->SetVisible(0);
    for (const uint32_t id : {kPartyExpShareButton, kPartyExpMoreButton})
      if (CGUIControl* button = party->GetControl(id, kGuiButton)) button->visible = 0;
    party->height = 36;
  }
  HidePartyRecruitControls();
  // The messenger stays as it is; only its party list is emptied.
  if (CGUIDialog* messenger = FindDialog(kMessengerDialogId))
    if (auto* list = static_cast<CGUIListControl*>(
            messenger->GetControl(kMessengerPartyList, kGuiListControl)))
      list->RemoveAllRows();
}

// Acts on the chat room dialog. One that is already hidden returns early and keeps its lines.
void GuildWarWindows::CloseMessengerWindow() {
  CGUIDialog* chat = FindDialog(kChatRoomDialogId);
  if (chat == nullptr || chat->visible == 0) return;
  chat->focus = 0;
  chat->SetVisible(0);
  if (auto* lines = static_cast<CGUIListBox*>(chat->GetControl(kChatRoomLines, kGuiListBox)))
    lines->RemoveAllItems();
}

}  // namespace vaelmoor
