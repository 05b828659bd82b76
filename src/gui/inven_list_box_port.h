#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIInvenListBox;

// The inventory grid's drawing and mouse handling, answered by the inventory code. Main thread.
// Implemented by: ui/
class InvenListBoxPort {
 public:
  virtual ~InvenListBoxPort() = default;
  virtual void Render(CGUIInvenListBox& list) = 0;
  virtual bool HandleMouse(CGUIInvenListBox& list, uint32_t message, int32_t x, int32_t y,
                           uint64_t wParam, int64_t lParam) = 0;
};

// No inventory code: nothing drawn, no message taken.
class NullInvenListBoxPort final : public InvenListBoxPort {
 public:
  void Render(CGUIInvenListBox&) override {}
  bool HandleMouse(CGUIInvenListBox&, uint32_t, int32_t, int32_t, uint64_t, int64_t) override {
    return false;
  }
};

// Null restores the null implementation; the port is not owned.
void SetInvenListBoxPort(InvenListBoxPort* port);
InvenListBoxPort& GetInvenListBoxPort();

}  // namespace vaelmoor
