#pragma once

#include "objects/own_pocket_port.h"

namespace vaelmoor {

// The items' view of the own character's pockets. Without a state it finds nothing.
class StateOwnPocket final : public OwnPocketPort {
 public:
  bool HoldsReadyItem(int32_t pocket, int32_t itemId) override;
};

}  // namespace vaelmoor
