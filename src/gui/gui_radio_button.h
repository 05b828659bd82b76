#pragma once

#include <cstdint>

#include "gui/gui_check_box.h"

namespace vaelmoor {

// A check box with a group: checking it unchecks the rest of its group in its dialog; a press
// always checks and reports 0x0301. Main thread.
class CGUIRadioButton : public CGUICheckBox {
 public:
  explicit CGUIRadioButton(CGUIDialog* owner);
  ~CGUIRadioButton() override;

  bool HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                   int64_t lParam) override;
  bool ContainsPoint(int32_t px, int32_t py) const override;
  virtual void SetChecked(uint8_t state, uint8_t clearGroup, uint32_t flag);

  int32_t group = 0;
};

}  // namespace vaelmoor

namespace vaelmoor {
// The messenger menu entry the mouse checked for preview; -1 when none. The manager unchecks it
// again on the next mouse message unless it is the selected entry.
extern int32_t& MessengerMenuHoverId;
}  // namespace vaelmoor
