#pragma once

#include "skills/chain_display_port.h"

namespace vaelmoor {

// The chain counter as the skill launchers see it: a chain runs while its count is positive,
// and a reset ends it without its end's sound or toggle.
class ChainDisplayAdapter final : public ChainDisplayPort {
 public:
  bool ChainShown() override;
  void ResetChain() override;
};

}  // namespace vaelmoor
