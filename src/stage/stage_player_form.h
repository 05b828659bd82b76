#pragma once

#include "state/player_form_port.h"

namespace vaelmoor {

// The stage's local player as the attack delay and the skill list read it: whether it exists
// and whether it is in its soul form.
class StagePlayerForm final : public PlayerFormPort {
 public:
  bool PlayerExists() override;
  bool AlternateForm() override;
};

}  // namespace vaelmoor
