#pragma once

#include <cstdint>

#include "net/messenger_port.h"

namespace vaelmoor {

// The messenger's messages whose handlers need the dialog layer: the block page (3051, 3053,
// 3055) and the friend list (3601); and the dialogs' side of the link's failure and close.
// Main thread, inside a receive step or the socket's notice.
class MessengerDispatchAdapter final : public MessengerPort {
 public:
  // 3051-3055 fill the block page, 3601 the friend lists; the link handles the other ids itself.
  void Dispatch(uint16_t id, const uint8_t* payload, int32_t length) override;
  // The guild messenger window is hidden (the link has already set the guild id to -1); on the
  // connect thread.
  void ConnectFailed() override;
  // Constant: the link's reset returns only the link's own records and state words to their
  // defaults, which it does itself; no dialog keeps state that the reset names.
  void ResetState() override {}
  // The server closed the link: the guild war's notice while one runs, its flags cleared and
  // its display reset.
  void LinkClosed() override;
};

}  // namespace vaelmoor
