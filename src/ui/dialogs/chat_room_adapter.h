#pragma once

#include "net/chat_room_port.h"

namespace vaelmoor {

// The confirmed chat room opens through the stage's room opening; nothing without a stage.
class ChatRoomAdapter final : public ChatRoomPort {
 public:
  void OnChatRoomOpened() override;
};

}  // namespace vaelmoor
