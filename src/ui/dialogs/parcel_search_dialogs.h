#pragma once

#include "gui/gui_dialog.h"
#include "gui/parcel_search_ids.h"
#include "gui/parcel_service_ids.h"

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
