#pragma once

#include "state/equip_look_port.h"

namespace vaelmoor {

// The look options as the own state reads them: the options dialog's motion box 11071 and the
// inventory window's appearance preview ids. Main thread.
class EquipLookAdapter final : public EquipLookPort {
 public:
  int32_t EquipMotionOption() override;
  int32_t PreviewItemId(int32_t entry) override;
};

}  // namespace vaelmoor
