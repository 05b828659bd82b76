#pragma once

namespace vaelmoor {

// The control ids of the party's windows. Here rather than beside the builders because gui's
// buttons, the field's party messages, the item gates and the stage reach them too.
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

}  // namespace vaelmoor
