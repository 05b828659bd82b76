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
  // The first panel's cell for the inspected item.
  kShoutItemSlotInspectedCell = 70514,
  kShoutItemSlotSecondDialogId = 71356,
  // The second panel's cell for the item of a received or of a sent letter.
  kShoutItemSlotReceivedCell = 71357,
  kShoutItemSlotSentCell = 71360,
};

// The control ids of the second event choice: the two choices with their radios, the title and
// text, OK, cancel and close.
enum Event2ControlId {
  kEvent2DialogId = 29297,
  kEvent2ChoiceList = 29298,
  kEvent2OkButton = 29299,
  kEvent2CancelButton = 29300,
  kEvent2CloseButton = 29301,
  kEvent2FirstRadio = 29302,
  kEvent2SecondRadio = 29303,
  kEvent2Title = 29306,
  kEvent2Text = 29307,
};

// The control ids of the notice entry: apply, cancel and the notice text.
enum NoticeEntryControlId {
  kNoticeEntryDialogId = 30012,
  kNoticeEntryApplyButton = 30013,
  kNoticeEntryCancelButton = 30014,
  kNoticeEntryText = 30015,
};

// The control ids of the choice window: the two choices with their radios, OK, cancel and close.
enum ChoiceControlId {
  kChoiceDialogId = 29501,
  kChoiceList = 29502,
  kChoiceOkButton = 29503,
  kChoiceCancelButton = 29504,
  kChoiceCloseButton = 29505,
  kChoiceFirstRadio = 29506,
  kChoiceSecondRadio = 29507,
};

}  // namespace vaelmoor
