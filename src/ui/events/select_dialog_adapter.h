#pragma once

#include "charselect/select_dialog_port.h"

namespace vaelmoor {

// The character selection's delete dialog and name box answer through the in-game callback and
// take their background from the message box's picture.
class SelectDialogAdapter final : public SelectDialogPort {
 public:
  uint32_t OnGUIEvent(uint32_t eventCode, uint32_t controlId, CGUIControl* control) override;
  jSprite* SharedWindowSprite() override;
};

}  // namespace vaelmoor
