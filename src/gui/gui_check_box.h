#pragma once

#include <cstdint>

#include "gui/gui_button.h"
#include "platform/rect.h"

namespace vaelmoor {

// A two-state button that toggles on the press and reports 0x0401. Its sprite frame shows the
// checked state. Main thread.
class CGUICheckBox : public CGUIButton {
 public:
  explicit CGUICheckBox(CGUIDialog* owner);
  ~CGUICheckBox() override;

  bool HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                   int64_t lParam) override;
  void UpdateRects() override;
  bool ContainsPoint(int32_t px, int32_t py) const override;
  void Render() override;
  virtual void SetCheckedInternal(uint8_t state, uint32_t flag);

  // Sets the state without an event.
  void SetCheck(uint8_t state) { SetCheckedInternal(state, 0); }

  uint8_t checked = 0;
  Rect boxRect;  // the square at the left end, as wide as the control is high
};

}  // namespace vaelmoor
