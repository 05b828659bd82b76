#pragma once

// Installed while it lives; counts the rooms the messenger confirmed.

#include "net/chat_room_port.h"

namespace vaelmoor::test {

class ChatRoomPortFake final : public ChatRoomPort {
 public:
  ChatRoomPortFake() { SetChatRoomPort(this); }
  ~ChatRoomPortFake() override { SetChatRoomPort(nullptr); }
  ChatRoomPortFake(const ChatRoomPortFake&) = delete;
  ChatRoomPortFake& operator=(const ChatRoomPortFake&) = delete;

  void OnChatRoomOpened() override { ++opened; }

  int opened = 0;
};

}  // namespace vaelmoor::test
