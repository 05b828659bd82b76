#pragma once

#include "gui/buff_cancel_port.h"

namespace vaelmoor {

// The buff bar's right press puts up the stage's delete button.
class StageBuffCancel final : public BuffCancelPort {
 public:
  void ShowBuffCancelButton(uint32_t controlId, int32_t x, int32_t y) override;
};

}  // namespace vaelmoor
