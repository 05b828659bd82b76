#pragma once

#include <cstdint>

#include "state/dialog_state_port.h"

namespace vaelmoor {

// The GUI handlers' two busy bytes: the first is set while an item operation started from a
// window's slots waits for its field answer.
class DialogStateAdapter final : public DialogStatePort {
 public:
  uint8_t DialogStateByte(int32_t which) override;
};

}  // namespace vaelmoor
