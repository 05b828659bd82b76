#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// What the player scans decided.
enum class PlayerScanResult : uint8_t {
  kSkipped,    // the gates sent the pass on to the monster scan
  kScanned,    // the scans ran; `mayHitLocal` tells whether the local player may be struck
  kEndUpdate,  // the rule of skill 32508 ended the whole update
};

// The player-versus-player scans of the player-effect pass: which other players an effect hits
// (only the effect changes; each client books its own character's damage) and whether it may
// strike the local player, by flag mode, faction battle, guild war, arena and war rules and the
// lowest-id tie-break. Main thread.
class PlayerScans {
 public:
  static PlayerScanResult Run(jObject_Effect& effect, bool& mayHitLocal);
};

}  // namespace vaelmoor
