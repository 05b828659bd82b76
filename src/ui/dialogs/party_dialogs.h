#pragma once

#include <cstdint>

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The control ids of the party's windows.
enum PartyControlId {
  // The option window: each column's current setting, which opens its two choices.
  kPartyOptionDialogId = 50400,
  kPartyExpMenuButton = 50401,
  kPartyExpShareButton = 50402,
  kPartyExpMoreButton = 50403,
  kPartyLootMenuButton = 50404,
  kPartyLootBasicButton = 50405,
  kPartyLootFreeButton = 50406,
  // The member menu.
  kPartyMenuDialogId = 50407,
  kPartyMenuPicture = 50408,
  kPartyLeaderEntrustButton = 50409,
  kPartyKickOutButton = 50410,
  kPartyLeaveButton = 50411,
  // The member list: row r (0 to 4) has the ids of row 0 plus r * kPartyMemberRowStep.
  kPartyMemberDialogId = 38000,
  kPartyMemberRowBackground = 38011,
  kPartyMemberRowName = 38012,
  kPartyMemberRowHpGauge = 38013,
  kPartyMemberRowSpGauge = 38014,
  kPartyMemberRowItemCell = 38015,
  kPartyMemberRowStep = 10,
};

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
