/*
 * Stores the key of each chat command in arrival order and returns one preset answer, whatever the
 * box, message or lParam.
 */
#pragma once

// Installed while it lives; records the calls and answers what the test sets.

#include <cstdint>
#include <string>
#include <vector>

#include "gui/chat_command_port.h"

namespace vaelmoor::test {

class ChatCommandPortFake final : public ChatCommandPort {
 public:
  ChatCommandPortFake() { SetChatCommandPort(this); }
  ~ChatCommandPortFake() override { SetChatCommandPort(nullptr); }
  // Copying is deleted because the port setter receives this object's address; a destroyed copy
  // would reset the port to null while the original still lives.
  ChatCommandPortFake(const ChatCommandPortFake&) = delete;
  ChatCommandPortFake& operator=(const ChatCommandPortFake&) = delete;

  bool ProcessChatCommand(CGUIIMEEditBox& box, uint32_t message, uint64_t key,
                          int64_t lParam) override {
    (void)box;
    (void)message;
    (void)lParam;
    keys.push_back(key);
    return taken;
  }

  bool taken = false;
  std::vector<uint64_t> keys;
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
