#pragma once

namespace vaelmoor {

// The chat room the messenger server confirmed: the dialog layer shows the room window in its
// wide layout, writes the opening line and sends the invitations the user chose. Main thread.
// Implemented by: ui/
class ChatRoomPort {
 public:
  virtual ~ChatRoomPort() = default;
  virtual void OnChatRoomOpened() = 0;
};

// Installed until the dialog layer installs its own: no room window opens.
class NullChatRoomPort final : public ChatRoomPort {
 public:
  void OnChatRoomOpened() override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetChatRoomPort(ChatRoomPort* port);
ChatRoomPort& GetChatRoomPort();

}  // namespace vaelmoor
