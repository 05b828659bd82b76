#pragma once

#include "net/messenger_list_port.h"

namespace vaelmoor {

// The messenger's list of message 3803 for the one own state (g_pMyInfoState); nothing
// without it.
class StateMessengerList final : public MessengerListPort {
 public:
  void OnMessengerList(const uint8_t* record, int32_t length) override;
};

}  // namespace vaelmoor
