#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIIMEEditBox;

// The chat command interpreter, the key-down handler of most edit boxes. Main thread.
class ChatCommandPort {
 public:
  virtual ~ChatCommandPort() = default;
  // The key-down handler of the edit boxes outside the login, name and number dialogs;
  // true when it took the key.
  virtual bool ProcessChatCommand(CGUIIMEEditBox& box, uint32_t message, uint64_t key,
                                  int64_t lParam) = 0;
};

// Installed until the stage installs its own: no key taken.
class NullChatCommandPort final : public ChatCommandPort {
 public:
  bool ProcessChatCommand(CGUIIMEEditBox&, uint32_t, uint64_t, int64_t) override { return false; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetChatCommandPort(ChatCommandPort* port);
ChatCommandPort& GetChatCommandPort();

}  // namespace vaelmoor
