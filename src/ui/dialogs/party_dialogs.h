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

void BuildPartyOptionDialog();
void BuildPartyMenuDialog();
void BuildPartyMemberDialog();

}  // namespace vaelmoor
