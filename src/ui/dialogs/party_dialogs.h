#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The party's three windows, none with a background of its own: the option buttons (50400, the
// current experience and looting rules with their choices hidden below them), the menu on a
// member's name (50407) and the member list at the left edge (38000, five rows of name, gauges
// and icon, filled by the party messages). All hidden after the build. Main thread.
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
