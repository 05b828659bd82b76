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
  // The equipment cells by the equipment slot each shows (the inventory's slot numbers).
  kUserInfoSlot0Equipment = 36047,
  kUserInfoSlot1Equipment = 36048,
  kUserInfoSlot2Equipment = 36045,
  kUserInfoSlot3Equipment = 36041,
  kUserInfoSlot4Equipment = 36050,
  kUserInfoSlot5Equipment = 36051,
  kUserInfoSlot6Equipment = 36042,
  kUserInfoSlot9Equipment = 36040,
  kUserInfoSlot10Equipment = 36052,
  kUserInfoSlot11Equipment = 36049,
  kUserInfoSlot12Equipment = 36044,
  kUserInfoSlot13Equipment = 36046,
  kUserInfoSlot14Equipment = 36043,
  kUserInfoSlot15Equipment = 36053,
  kUserInfoSlot16Equipment = 36054,
  kUserInfoSlot19Equipment = 36055,
  kUserInfoSlot20Equipment = 36057,
  kUserInfoSlot21Equipment = 36060,
  kUserInfoSlot22Equipment = 36056,
};

}  // namespace vaelmoor
