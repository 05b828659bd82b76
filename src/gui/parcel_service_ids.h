#pragma once

namespace vaelmoor {

// The parcel service names its ids here rather than beside the builder because gui's combo box
// and the field's parcel messages reach them too.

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

}  // namespace vaelmoor
