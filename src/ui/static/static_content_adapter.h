#pragma once

#include <cstdint>

#include "gui/static_content_port.h"

namespace vaelmoor {

// The static control's per-id drawing and mouse handling over the case table: an id with a
// drawing case is drawn by it (the toolkit's default drawing is skipped, its text flush still
// runs); a mouse message goes to the case of its message and id, the wheel to the scrolled
// lists, and every mouse move ends with the user-info hover mark. Main thread.
class StaticContentAdapter final : public StaticContentPort {
 public:
  bool Render(CGUIStatic& control) override;
  bool HandleMouse(CGUIStatic& control, uint32_t message, int32_t x, int32_t y, uint64_t wParam,
                   int64_t lParam) override;
};

}  // namespace vaelmoor
