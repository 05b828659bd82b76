#pragma once

#include <cstdint>

#include "net/messenger_port.h"

namespace vaelmoor {

// The messenger's messages whose handlers need the dialog layer: the block page (3051, 3053,
// 3055) and the friend list (3601). Main thread, inside a receive step.
class MessengerDispatchAdapter final : public MessengerPort {
 public:
  // 3051-3055 fill the block page, 3601 the friend lists; the other ids wait for their handlers.
  void Dispatch(uint16_t id, const uint8_t* payload, int32_t length) override;
  // Waits for: the guild-war window's own connection state.
  void ConnectFailed() override {}
  // Waits for: the messenger features that keep state of their own.
  void ResetState() override {}
  // Waits for: the guild-war window's notice when the server closes the link.
  void LinkClosed() override {}
};

}  // namespace vaelmoor
