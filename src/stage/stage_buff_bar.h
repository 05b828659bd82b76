#pragma once

#include "state/buff_bar_port.h"

namespace vaelmoor {

// The own state's buff handlers reach the stage's buff bar.
class StageBuffBar final : public BuffBarPort {
 public:
  void AddBuffIcon(uint32_t buffId, int32_t duration) override;
  void RemoveBuffIcon(uint32_t buffId) override;
  int32_t IconCount() override;
  uint32_t IconAt(int32_t index) override;
  void DeleteIconControl(int32_t index) override;
};

}  // namespace vaelmoor
