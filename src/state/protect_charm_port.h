#pragma once

#include <cstdint>

namespace vaelmoor {

// The protect charm's animation in the item-service window: the captions rules load its
// pictures when they ask about the charm, start it when the charm's use goes ahead and let the
// pictures go when the window closes; the service scene steps it once per drawing. Main thread.
// Implemented by: features/
class ProtectCharmPort {
 public:
  virtual ~ProtectCharmPort() = default;
  virtual void LoadCharmSprites() = 0;
  virtual void ReleaseCharmSprites() = 0;
  // The charm is used: its value and its play state become 1.
  virtual void StartCharm() = 0;
  // One drawing's step with the item-service window at (x, y).
  virtual void StepCharm(int32_t windowX, int32_t windowY) = 0;
};

// No charm object: nothing loads, plays or draws.
class NullProtectCharmPort final : public ProtectCharmPort {
 public:
  void LoadCharmSprites() override {}
  void ReleaseCharmSprites() override {}
  void StartCharm() override {}
  void StepCharm(int32_t, int32_t) override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetProtectCharmPort(ProtectCharmPort* port);
ProtectCharmPort& GetProtectCharmPort();

}  // namespace vaelmoor
