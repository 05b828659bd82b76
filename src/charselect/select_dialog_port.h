#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIControl;
class jSprite;

// The in-game dialogs' parts that the delete dialog and the name box share. Implemented by the
// in-game interface; main thread.
// Implemented by: ui/
class SelectDialogPort {
 public:
  virtual ~SelectDialogPort() = default;
  // The in-game GUI event callback, given each event of the two dialogs.
  virtual uint32_t OnGUIEvent(uint32_t eventCode, uint32_t controlId, CGUIControl* control) = 0;
  // The shared window sprite whose frame 5 is the delete dialog's background.
  virtual jSprite* SharedWindowSprite() = 0;
};

// No in-game interface: events are not handled, no window sprite.
class NullSelectDialogPort final : public SelectDialogPort {
 public:
  uint32_t OnGUIEvent(uint32_t eventCode, uint32_t controlId, CGUIControl* control) override {
    return 0;
  }
  jSprite* SharedWindowSprite() override { return nullptr; }
};

// The installed SelectDialogPort (not owned); null restores the null one. Main thread.
void SetSelectDialogPort(SelectDialogPort* port);
SelectDialogPort& GetSelectDialogPort();

}  // namespace vaelmoor
