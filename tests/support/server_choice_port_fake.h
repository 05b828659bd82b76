#pragma once

#include <cstdint>

#include "gamedata/server_choice_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime and answers the server index it holds.
class ServerChoicePortFake final : public ServerChoicePort {
 public:
  ServerChoicePortFake() { SetServerChoicePort(this); }
  ~ServerChoicePortFake() override { SetServerChoicePort(nullptr); }
  ServerChoicePortFake(const ServerChoicePortFake&) = delete;
  ServerChoicePortFake& operator=(const ServerChoicePortFake&) = delete;

  int32_t SelectedServerIndex() override { return server_index; }

  int32_t server_index = -1;
};

}  // namespace vaelmoor::test
