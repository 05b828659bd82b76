#pragma once

#include <cstdint>

#include "gui/gui_dialog.h"
#include "gui/party_window_ids.h"

namespace vaelmoor {

// The party windows' ids are named in gui/party_window_ids.h (PartyControlId), since gui's
// buttons, the field's party messages, the item gates and the stage reach them too.

// The party's three windows, none with a background: the option buttons (experience sharing and
// looting rule), the member menu (entrust, kick out, leave) and the member list at the left edge
// of the screen. Main thread.
struct PartyDialogs {
  CGUIDialog PartyOptionDialog;  // kPartyOptionDialogId
  CGUIDialog PartyMenuDialog;    // kPartyMenuDialogId
  CGUIDialog PartyMemberDialog;  // kPartyMemberDialogId
};

PartyDialogs& GetPartyDialogs();

// The option window's height with only the current settings shown, and with one column's two
// choices open.
inline constexpr int32_t kPartyOptionShortHeight = 36;
inline constexpr int32_t kPartyOptionOpenHeight = 114;

void BuildPartyOptionDialog();
void BuildPartyMenuDialog();
void BuildPartyMemberDialog();

// The member menu closed with its picture and three buttons hidden, as after a choice in it.
void HidePartyRecruitControls();

}  // namespace vaelmoor
