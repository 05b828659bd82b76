#pragma once

#include "objects/special_costume_port.h"

namespace vaelmoor {

// The stage update's list of the costumes whose mantles spin.
class StageSpecialCostumes final : public SpecialCostumePort {
 public:
  bool IsSpecialCostumeItem(int32_t itemId) override;
};

}  // namespace vaelmoor
