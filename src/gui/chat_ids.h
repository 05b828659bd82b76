#pragma once

namespace vaelmoor {

// The control ids of the chat area's three dialogs. Here rather than beside the builder because
// gui's lists and buttons, the messenger link, the field and the stage reach them too.
enum ChatControlId {
  kChatWindowDialogId = 20000,
  kChatInputLine = 20001,
  kChatList = 20002,
  kChatInputBack = 20009,
  kChatListFrame = 20010,
  kChatSizeHandle = 20012,
  // The target menu's radio buttons, each for one chat tab (the whisper is tab 3, all is 0).
  kChatTargetMenuDialogId = 22000,
  kChatTargetButton = 22001,
  kChatTargetTab1 = 22002,
  kChatTargetTab2 = 22003,
  kChatTargetWhisper = 22004,
  kChatTargetTab4 = 22005,
  kChatTargetTab5 = 22006,
  kChatTargetAll = 22007,
  kChatTargetTab6 = 22008,
  kChatTargetCaption = 22009,
  // The filter bar: one box per chat channel, then the "always shown" box. The first box is the
  // normal chat.
  kChatFilterBarDialogId = 22100,
  kChatFilterFirstBox = 22101,
  kChatFilterGuildBox = 22102,
  kChatFilterPartyBox = 22103,
  kChatFilterWhisperBox = 22104,
  kChatFilterAllianceBox = 22105,
  kChatFilterTab5Box = 22106,
  kChatFilterLastBox = 22107,
  kChatAlwaysShownBox = 22108,
};

}  // namespace vaelmoor
