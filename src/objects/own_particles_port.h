#pragma once

#include <cstdint>

namespace vaelmoor {

// What the local player's auras and low-health pulse read of the stage and the own state. Main
// thread.
// Implemented by: stage/
class OwnParticlesPort {
 public:
  virtual ~OwnParticlesPort() = default;
  // The screen display mode 0..3 a game-master key cycles; the auras stop at 2 or more.
  virtual int32_t ScreenViewMode() = 0;
  // The own current and maximum health; false without the own state.
  virtual bool OwnHealth(int32_t* current, int32_t* maximum) = 0;
};

// Without a stage: display mode 0 and no own state (the pulse stays as it is).
class NullOwnParticlesPort final : public OwnParticlesPort {
 public:
  int32_t ScreenViewMode() override { return 0; }
  bool OwnHealth(int32_t*, int32_t*) override { return false; }
};

// Null restores the null port; the port is not owned.
void SetOwnParticlesPort(OwnParticlesPort* port);
OwnParticlesPort& GetOwnParticlesPort();

}  // namespace vaelmoor
