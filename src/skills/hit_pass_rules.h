#pragma once

namespace vaelmoor {

class jObject_Effect;

// The small rules of the hit pass beside the target scans: the local player's pet skill 8007
// cancelling other owners' effects, the three kinds that stop on flagged players, and the
// grabbing kind 1111. Main thread.
class HitPassRules {
 public:
  // Kind 8007 of the local player: the first other owner's effect it touches ends.
  static void CancelEffects(jObject_Effect& effect);
  // Every player effect bursts the first floating particle of kind 1003 it touches into four.
  static void PopParticles(jObject_Effect& effect);
  // Kinds 1428, 1454 and 1822 stop travelling on a flagged player outside the owner's party.
  static void StopOnFlaggedPlayers(jObject_Effect& effect);
  // Kind 1111: it stops on the first player it catches and knocks the local player down. False
  // when the local player's action locks end the whole update.
  static bool RunGrab(jObject_Effect& effect);
};

}  // namespace vaelmoor
