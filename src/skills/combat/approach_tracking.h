#pragma once

// Keeps a dashing character's approach block up to date: the target named in entry 3 found again
// and its gap and position written anew. Main thread.

#include <cstdint>

#include "objects/dash_target_port.h"

namespace vaelmoor {

class jObject_MyPlayer;
class jObject_Player;

class ApproachTracking {
 public:
  // `taggedId` is the block's entry 3: 10000 and above a monster, 0 to 9999 a player. True when
  // the block was rewritten; false leaves it as it was.
  static bool TrackApproachTarget(jObject_MyPlayer& player, int32_t taggedId);
  // Another player's dash: its own block, its own side and guild; its target may be the local
  // player, taken whatever its state.
  static bool TrackApproachTargetForOtherPlayer(jObject_Player& player, int32_t taggedId);
};

// The dash re-aiming: the other players' by TrackApproachTargetForOtherPlayer, the own one by
// TrackApproachTarget.
class DashTargetTracker final : public DashTargetPort {
 public:
  bool AimDashTarget(jObject_Player& player, int32_t id) override;
  bool AimOwnDashTarget(jObject_MyPlayer& player, int32_t id) override;
};

}  // namespace vaelmoor
