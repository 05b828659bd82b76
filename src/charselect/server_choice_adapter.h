#pragma once

#include "gamedata/server_choice_port.h"

namespace vaelmoor {

// The server the character selection has chosen (its server index).
class ServerChoiceAdapter final : public ServerChoicePort {
 public:
  int32_t SelectedServerIndex() override;
};

}  // namespace vaelmoor
