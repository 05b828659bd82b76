#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_MyPlayer;
class jObject_Player;

// The combat side's re-aiming of an air dash at its target. Combat implements it;
// without it the null twin finds no target and changes nothing. Main thread.
// Implemented by: skills/
class DashTargetPort {
 public:
  virtual ~DashTargetPort() = default;
  // Aims the dash at the monster (id of 10000 or more, less 10000) or player the id names; true
  // when found, with the player's target kind and ids updated; false (nothing changed) otherwise.
  virtual bool AimDashTarget(jObject_Player& player, int32_t id) = 0;
  // The own character's air dash: its targets found again at its new position by the id of its
  // target entry 3; true when found.
  virtual bool AimOwnDashTarget(jObject_MyPlayer& player, int32_t id) = 0;
};

class NullDashTargetPort final : public DashTargetPort {
 public:
  bool AimDashTarget(jObject_Player&, int32_t) override { return false; }
  bool AimOwnDashTarget(jObject_MyPlayer&, int32_t) override { return false; }
};

// The installed port (main thread); null restores NullDashTargetPort. Not owned.
void SetDashTargetPort(DashTargetPort* port);
DashTargetPort& GetDashTargetPort();

}  // namespace vaelmoor
