#pragma once

#include <cstdint>

namespace vaelmoor {

class jSprite;

// The key configuration window: while it is open the message popup goes to the bottom centre.
// Main thread.
// Implemented by: features/
class KeyConfigWindowPort {
 public:
  virtual ~KeyConfigWindowPort() = default;
  virtual bool KeyConfigWindowOpen() const = 0;
  // The frame of the key picture bound to an action code, -1 when the action is not bound.
  virtual int32_t FindKeyFrame(int32_t actionCode) = 0;
  // The key-picture sprite; null when none.
  virtual jSprite* KeyPictureSprite() = 0;
  // The key-picture frame of quick-slot caption `index` (0-17 the bar's cells, 18 the pet bar's);
  // -1 when no key carries it.
  virtual int32_t QuickSlotCaptionFrame(int32_t index) = 0;
};

// Installed until the owner installs its own: not open.
class NullKeyConfigWindowPort final : public KeyConfigWindowPort {
 public:
  bool KeyConfigWindowOpen() const override { return false; }
  int32_t FindKeyFrame(int32_t) override { return -1; }
  jSprite* KeyPictureSprite() override { return nullptr; }
  int32_t QuickSlotCaptionFrame(int32_t) override { return -1; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetKeyConfigWindowPort(KeyConfigWindowPort* port);
KeyConfigWindowPort& GetKeyConfigWindowPort();

}  // namespace vaelmoor
