#pragma once

#include <cstdint>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class jObject;
class jObject_Effect;

// Where a reported hit comes from besides the effect and the monster.
struct HitReportSource {
  double startX = 0.0;       // the effect's x before this update moved it
  uint16_t monsterKey = 0;   // the monster's second id
  int32_t castSerial = -1;   // the skill's cast serial (monster scan) or the effect's report value
  uint8_t chargeLevel = 0;   // low byte of the released charge level (monster scan)
  uint16_t playerWordA = 0;  // the local player's two report words
  uint16_t playerWordB = 0;
  bool projectilePass = false;
};

// The field messages of the hit pass, built over their zeroed layouts. Main thread.
class HitMessages {
 public:
  // 0x0045: the local player's effect hit `monster`.
  static FieldMsg69 HitReport(const jObject_Effect& effect, const jObject& monster,
                              const HitReportSource& source);
  // The x the hit came from: 100 pixels behind the monster, as seen from the effect's travel
  // (or, when it has not moved this update, its facing).
  static int16_t FromX(const jObject_Effect& effect, const jObject& monster, double startX);
  // 0x0151: the local player caught status 7 from the effect.
  static FieldMsg337 StatusReport(const jObject_Effect& effect);
  // 0x02D7: a status caught on the battle map, for the peers.
  static FieldMsg727 StatusBroadcast(int32_t ownId, const jObject_Effect& effect);
};

}  // namespace vaelmoor
