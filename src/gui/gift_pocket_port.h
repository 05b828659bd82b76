#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIDialog;

// The gift pocket's content dialog, which a free drag hides while the inventory is open; owned
// by the gift pocket feature. Main thread.
// Implemented by: features/
class GiftPocketPort {
 public:
  virtual ~GiftPocketPort() = default;
  // Null when there is none.
  virtual CGUIDialog* GiftPocketDialog() = 0;
};

// Installed until the owner installs its own: none.
class NullGiftPocketPort final : public GiftPocketPort {
 public:
  CGUIDialog* GiftPocketDialog() override { return nullptr; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetGiftPocketPort(GiftPocketPort* port);
GiftPocketPort& GetGiftPocketPort();

}  // namespace vaelmoor
