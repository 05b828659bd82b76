#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIStatic;

// The per-id drawing and mouse cases of the static control content, implemented by that
// subsystem. Main thread.
// Implemented by: ui/
class StaticContentPort {
 public:
  virtual ~StaticContentPort() = default;
  // True when it drew the id (the default drawing is then skipped; the text flush still runs).
  virtual bool Render(CGUIStatic& control) = 0;
  // True when it handled the message.
  virtual bool HandleMouse(CGUIStatic& control, uint32_t message, int32_t x, int32_t y,
                           uint64_t wParam, int64_t lParam) = 0;
};

// Installed until the owner installs its own: every id takes the default drawing; the mouse is not
// handled.
class NullStaticContentPort final : public StaticContentPort {
 public:
  bool Render(CGUIStatic&) override { return false; }
  bool HandleMouse(CGUIStatic&, uint32_t, int32_t, int32_t, uint64_t, int64_t) override {
    return false;
  }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetStaticContentPort(StaticContentPort* port);
StaticContentPort& GetStaticContentPort();

}  // namespace vaelmoor
