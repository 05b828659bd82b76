#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// The scan that found a touching target; the shared hit rules differ a little between them.
enum class HitScan : uint8_t {
  kFactionPlayers,  // other players in a faction battle
  kPlayers,         // other players
  kLocalPlayer,     // the local player
  kMonsterTouch,    // a monster first touched (acceptance)
  kMonsterHit,      // a monster hit being processed
};

// The target a hit lands on: its id, position and layer byte.
struct HitVictim {
  int32_t id = -1;
  double x = 0.0;
  double y = 0.0;
  uint8_t layer = 0;
};

// Whether a touching target counts, and whether a counted hit on the local player hurts it.
struct HitAcceptance {
  bool counts = true;
  bool damages = true;
};

// What a hit does to the effect itself: uses up a hit, remembers the target, stops, redirects or
// ends the effect. Damage and reports belong to the scans. Main thread.
class HitBookkeeping {
 public:
  // The acceptance rules of a touching target. `localPlayerExists` matters to the monster touch.
  static HitAcceptance Accept(jObject_Effect& effect, HitScan scan, int32_t victimId,
                              bool localPlayerExists);
  // The rules that run for every monster that passes the touch test, counted or not.
  static void RunTouchRules(jObject_Effect& effect);
  // The hit rules for one counted hit; true when a hit was used up (the sparks follow then).
  static bool Book(jObject_Effect& effect, HitScan scan, const HitVictim& victim);

  static bool IsOneShotKind(int32_t kind, HitScan scan);
  static bool IsStopKind(int32_t kind, HitScan scan);
};

}  // namespace vaelmoor
