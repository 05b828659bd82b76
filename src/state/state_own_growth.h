#pragma once

#include "resources/own_growth_port.h"

namespace vaelmoor {

// The job-growth text's branch byte from the own character state; 255 (none) without a state.
class StateOwnGrowth final : public OwnGrowthPort {
 public:
  uint8_t OwnGrowthByte() override;
};

}  // namespace vaelmoor
