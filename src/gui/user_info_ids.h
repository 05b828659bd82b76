#pragma once

namespace vaelmoor {

// The user information windows name their ids here rather than beside the builders because
// the field's map change and gui reach them too.

// The control ids of the user information window and the messenger's view of it, which share
// the picture, name lines, couple mark and equipment grid; only the first has the request buttons.
enum UserInfoControlId {
  kUserInfoDialogId = 36000,
  kMessengerUserInfoDialogId = 71327,
  kUserInfoFigure = 36001,
  kUserInfoNameLines = 36002,
  kUserInfoCoupleMark = 36011,
  kUserInfoWhisperButton = 36004,
  kUserInfoTradeButton = 36005,
  kUserInfoPartyButton = 36006,
  kUserInfoMatchButton = 36007,
  kUserInfoGuildButton = 36008,
  kUserInfoFriendButton = 36009,
  kUserInfoCoupleButton = 36010,
  kUserInfoMasterButton = 71584,
  // The equipment cells run from the first to the last id (36058 is not made).
  kUserInfoFirstEquipment = 36040,
  kUserInfoLastEquipment = 36060,
  kUserInfoHiddenMark = 36059,
};

}  // namespace vaelmoor
