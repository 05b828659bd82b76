#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The control ids of the parcel service: its close button, the send, receive and pet tabs and
// each tab's controls.
enum ParcelServiceControlId {
  kParcelServiceDialogId = 15302,
  kParcelCloseButton = 15303,
  // The send tab: the item cell, the check box, the two names, the send, cancel and delete
  // buttons.
  kParcelSendTab = 15304,
  kParcelSendCell = 15305,
  kParcelSendCheck = 15306,
  kParcelSenderEdit = 15307,
  kParcelSendText = 15308,
  kParcelRecipientEdit = 15309,
  kParcelSendButton = 15310,
  kParcelCancelButton = 15311,
  kParcelDeleteButton = 15334,
  // The receive tab: the received parcels in two rows of six, three texts, the receive and
  // reset buttons.
  kParcelReceiveTab = 15312,
  kParcelFirstReceivedCell = 15313,
  kParcelSecondRowCell = 15319,
  kParcelLastReceivedCell = 15324,
  kParcelReceivedText1 = 15325,
  kParcelReceivedText2 = 15326,
  kParcelReceiveButton = 15327,
  kParcelResetButton = 15328,
  kParcelReceivedText3 = 15329,
  // The pet tab: the pet cell, its text and the pet names.
  kParcelPetTab = 15330,
  kParcelPetCell = 15331,
  kParcelPetText = 15332,
  kParcelPetCombo = 15333,
};

// The parcel service and its delete confirmation, the NPC search, the stat-lowering form, the
// two choice forms, the follow request, the notice entry and the three shout panels without
// controls. Other code shows and fills them. Main thread.
struct ParcelSearchDialogs {
  CGUIDialog ParcelServiceDialog;        // kParcelServiceDialogId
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
