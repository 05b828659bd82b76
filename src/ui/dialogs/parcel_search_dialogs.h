#pragma once

#include "gui/gui_dialog.h"
#include "gui/parcel_search_ids.h"
#include "gui/parcel_service_ids.h"
#include "ui/dialogs/parcel_search_dialogs.h"

namespace vaelmoor {

// The NPC search, the stat-lowering form, the follow request and the shout panels name their ids
// in gui/parcel_search_ids.h, since gui, the own state and the stage reach them too.

// The control ids of the parcel delete confirmation: its prompt is the count box's, then OK and
// cancel.
enum ParcelDeleteConfirmControlId {
  kParcelDeleteConfirmDialogId = 33005,
  kParcelDeleteConfirmPrompt = 33001,
  kParcelDeleteConfirmOkButton = 33006,
  kParcelDeleteConfirmCancelButton = 33007,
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

// The parcel service and its delete confirmation, the NPC search, the stat-lowering form, the
// two choice forms, the follow request, the notice entry and the three shout panels without
// controls. Other code shows and fills them. Main thread.
struct ParcelSearchDialogs {
  CGUIDialog ParcelServiceDialog;        // kParcelServiceDialogId
  CGUIDialog ParcelDeleteConfirmDialog;  // kParcelDeleteConfirmDialogId
  CGUIDialog NpcSearchDialog;            // kNpcSearchDialogId
  CGUIDialog AllStateDownDialog;         // kAllStateDownDialogId
  CGUIDialog Event2Dialog;               // kEvent2DialogId
  CGUIDialog FollowingDialog;            // kFollowingDialogId
  CGUIDialog NoticeDialog;               // kNoticeEntryDialogId
  CGUIDialog SanginShoutDialog;          // kSanginShoutDialogId
  CGUIDialog ShoutItemSlotDialog;        // kShoutItemSlotDialogId
  CGUIDialog ShoutItemSlotDialog2;       // kShoutItemSlotSecondDialogId
  CGUIDialog ChoiceDialog;               // kChoiceDialogId
};

ParcelSearchDialogs& GetParcelSearchDialogs();

// Each builds and registers its dialog; the parcel block lets a message through after the
// delete confirmation.
void BuildParcelServiceDialog();
void BuildParcelDeleteConfirmDialog();
void BuildNpcSearchDialog();
void BuildAllStateDownDialog();
void BuildEvent2Dialog();
void BuildFollowingDialog();
void BuildNoticeDialog();
void BuildSanginShoutDialog();
void BuildShoutItemSlotDialog();
void BuildShoutItemSlotDialog2();
void BuildChoiceDialog();

}  // namespace vaelmoor
