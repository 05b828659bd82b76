#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The parcel service and its delete confirmation, the NPC search, the stat-lowering form, the
// two choice forms, the follow request, the notice entry and the three shout panels without
// controls. Other code shows and fills them. Main thread.
struct ParcelSearchDialogs {
  CGUIDialog ParcelServiceDialog;        // 15302
  CGUIDialog ParcelDeleteConfirmDialog;  // 33005
  CGUIDialog NpcSearchDialog;            // 24337
  CGUIDialog AllStateDownDialog;         // 24321
  CGUIDialog Event2Dialog;               // 29297
  CGUIDialog FollowingDialog;            // 37770
  CGUIDialog NoticeDialog;               // 30012
  CGUIDialog SanginShoutDialog;          // 24305
  CGUIDialog ShoutItemSlotDialog;        // 70513
  CGUIDialog ShoutItemSlotDialog2;       // 71356
  CGUIDialog ChoiceDialog;               // 29501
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
