#pragma once

#include <cstdint>

#include "objects/effect_object.h"

namespace vaelmoor {

// The names the item skill effects give to the effect object's work fields, in one place until
// the effect update of kinds 400 and 401 names them itself. The life counter is the effect's
// counter and the first index its start delay (the update runs kind 401 on both); mode 2 is the
// draw mode that fixes the burst to the screen.
struct ItemEffectFields {
  static int32_t& OwnerId(jObject_Effect& e) { return e.serverId; }
  static uint8_t& FacingByte(jObject_Effect& e) { return e.fxFlagC; }
  static int32_t& Param(jObject_Effect& e) { return e.attackPower; }
  static uint8_t& FlagByte(jObject_Effect& e) { return e.fxFlagD; }
  static uint8_t& DisplayByte(jObject_Effect& e) { return e.ailmentKind; }
  static float& DisplayFloat(jObject_Effect& e) { return e.fxFloatD; }
  static int16_t& TargetId(jObject_Effect& e) { return e.targetId; }
  static uint8_t& TargetKind(jObject_Effect& e) { return e.targetKind; }
  static float& FloatValue(jObject_Effect& e) { return e.fxFloatA; }
  static int8_t& MaxTargets(jObject_Effect& e) { return e.fxState; }
  static uint8_t& Level(jObject_Effect& e) { return e.skillFlag; }
  static int32_t& SkillId(jObject_Effect& e) { return e.skillId; }
  static int32_t& LifeCounter(jObject_Effect& e) { return e.workA; }
  static int32_t& ModeInt(jObject_Effect& e) { return e.drawMode; }
  static int32_t& Index(jObject_Effect& e) { return e.phase; }
  static int32_t& Index2(jObject_Effect& e) { return e.workB; }
  // The owner's mode code and the mode byte after it.
  static int32_t& OwnerModeCode(jObject_Effect& e) { return e.fxIntK; }
  static uint8_t& OwnerModeByte(jObject_Effect& e) { return e.fxBool; }
};

}  // namespace vaelmoor
