#pragma once

#include <cstdint>

#include "state/stage_hint_port.h"

namespace vaelmoor {

// The own state's help tips (MyStage::ShowHelpTip): the tip is the help-say entry the helper
// balloon shows, for the frames asked. Nothing without a stage.
class StageHelpTip final : public StageHintPort {
 public:
  void ShowHint(int32_t hint, int32_t frames) override;
};

}  // namespace vaelmoor
