#pragma once

#include "gui/edit_box_key_port.h"

namespace vaelmoor {

// The in-game edit boxes' key-down step.
class StageEditBoxKeys final : public EditBoxKeyPort {
 public:
  void OnKeyDown(CGUIIMEEditBox& box, uint32_t message, uint32_t key, uint32_t lParam) override;
};

}  // namespace vaelmoor
