#pragma once

#include <cstdint>

#include "stage/quick_bar_port.h"

namespace vaelmoor {

// What the slot drawing keeps for the stage: the buff pair of the last cell drawn, and the
// held quick-slot content, which Esc lets go.
class QuickBarAdapter final : public QuickBarPort {
 public:
  int32_t ActiveBuffItemId() override;
  int32_t ActiveBuffValue() override;
  void ClearDragReference() override;
};

}  // namespace vaelmoor
