#pragma once

namespace vaelmoor {

// The control ids of the NPC search: its name entry, search and stop, the found NPCs and the
// question a row asks before the route. Here rather than beside the builder because gui's list
// and edit box, the own state's slash commands and the stage's route requests reach them too.
enum NpcSearchControlId {
  kNpcSearchDialogId = 24337,
  kNpcSearchNameEdit = 24339,
  kNpcSearchOkButton = 24340,
  kNpcSearchStopButton = 24341,
  kNpcSearchResultList = 24342,
  kNpcSearchRouteQuestion = 24343,
  kNpcSearchCloseButton = 24346,
};

// The stat-lowering form: its title, the four stats' names and entries, the total, OK and
// cancel. Stat k has the ids of the first plus k.
enum AllStateDownControlId {
  kAllStateDownDialogId = 24321,
  kAllStateDownTitle = 24322,
  kAllStateDownFirstStatName = 24323,
  kAllStateDownFirstStatEntry = 24327,
  kAllStateDownTotal = 24331,
  kAllStateDownOkButton = 24332,
  kAllStateDownCancelButton = 24333,
};

// The follow request: the name entry, its label, OK and cancel.
enum FollowingControlId {
  kFollowingDialogId = 37770,
  kFollowingNameEdit = 37771,
  kFollowingLabel = 37772,
  kFollowingOkButton = 37773,
  kFollowingCancelButton = 37774,
};

// The three shout panels; the first holds the shouted item's cell.
enum ShoutPanelControlId {
  kSanginShoutDialogId = 24305,
  kSanginShoutItemCell = 24309,
  kShoutItemSlotDialogId = 70513,
  kShoutItemSlotSecondDialogId = 71356,
  // The second panel's cell for the item of a received or of a sent letter.
  kShoutItemSlotReceivedCell = 71357,
  kShoutItemSlotSentCell = 71360,
};

}  // namespace vaelmoor
