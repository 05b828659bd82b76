#pragma once

namespace vaelmoor {

// The control ids of the chat-room form, which creates a room or changes its settings: the room
// kind (searching) or the title, the member count with its plus and minus, the password with
// the cover drawn over it while empty, and OK and cancel. Here rather than beside the builder
// because gui's combo box and the own state's slash commands reach them too.
enum CreateChatRoomControlId {
  kCreateChatRoomDialogId = 71490,
  kCreateChatRoomKindCombo = 71491,
  kCreateChatRoomMemberCount = 71492,
  kCreateChatRoomPasswordBox = 71493,
  kCreateChatRoomCountPlusButton = 71494,
  kCreateChatRoomCountMinusButton = 71495,
  kCreateChatRoomOkButton = 71496,
  kCreateChatRoomCancelButton = 71497,
  kCreateChatRoomPasswordCover = 71505,
  kCreateChatRoomTitleBox = 71536,
};

}  // namespace vaelmoor
