#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The party's three windows, none with a background: the option buttons (experience sharing and
// looting rule), the member menu (entrust, kick out, leave) and the member list at the left edge
// of the screen. Main thread.
struct PartyDialogs {
  CGUIDialog PartyOptionDialog;  // 50400
  CGUIDialog PartyMenuDialog;    // 50407
  CGUIDialog PartyMemberDialog;  // 38000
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
