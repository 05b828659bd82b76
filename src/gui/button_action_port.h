#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIButton;

// The per-id press, release and drawing cases of the game's buttons, implemented by the features
// that own them. Each returns true when it handled the id (the general behaviour is then skipped).
// Main thread.
class ButtonActionPort {
 public:
  virtual ~ButtonActionPort() = default;
  virtual bool Press(CGUIButton& button, int32_t x, int32_t y) = 0;
  // True when the id has a release action; *suppressEvent true ends without an event.
  virtual bool Release(CGUIButton& button, int32_t x, int32_t y, bool* suppressEvent) = 0;
  // The chat window's resize step (control 20012) on a move while pressed or dragging.
  virtual void ResizeStep(CGUIButton& button, int32_t x, int32_t y) = 0;
  // Draws the id's own picture; true when it did (the general path is skipped).
  virtual bool Render(CGUIButton& button) = 0;
  // The companion dialog of dialog 36000, hidden when a button of that dialog is clicked.
  virtual void HideDialog36000Companion() = 0;
};

// Installed until the owner installs its own: no special ids; no release actions; no resize; the
// general drawing; no companion.
class NullButtonActionPort final : public ButtonActionPort {
 public:
  bool Press(CGUIButton&, int32_t, int32_t) override { return false; }
  bool Release(CGUIButton&, int32_t, int32_t, bool*) override { return false; }
  void ResizeStep(CGUIButton&, int32_t, int32_t) override {}
  bool Render(CGUIButton&) override { return false; }
  void HideDialog36000Companion() override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetButtonActionPort(ButtonActionPort* port);
ButtonActionPort& GetButtonActionPort();

}  // namespace vaelmoor
