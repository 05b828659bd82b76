#pragma once

#include <cstdint>

#include "objects/effect_object.h"

namespace vaelmoor {

// The names the skill steps of the player characters give to the effect object's work fields.
// The effect class leaves their meaning to the effect update; these accessors keep the one
// mapping in one place until that update names the fields itself.
struct SkillEffectFields {
  // The travel left and at the start: the counter the effect update and the hit pass run down.
  static int32_t& ParamA(jObject_Effect& e) { return e.workA; }
  static int32_t& ParamB(jObject_Effect& e) { return e.workB; }
  static int32_t& ParamC(jObject_Effect& e) { return e.fxIntD; }
  static int32_t& AttackSkillId(jObject_Effect& e) { return e.attackPower; }
  static int8_t& HitCount(jObject_Effect& e) { return e.fxState; }
  static uint8_t& SkillLevel(jObject_Effect& e) { return e.skillFlag; }
  static uint8_t& SkillRecordByte(jObject_Effect& e) { return e.ailmentKind; }
  static float& SkillParamF(jObject_Effect& e) { return e.fxFloatA; }
  static uint8_t& FromShadow(jObject_Effect& e) { return e.fxFlagF; }
  static uint8_t& Element(jObject_Effect& e) { return e.fxFlagG; }
  static uint8_t& LookByte(jObject_Effect& e) { return e.fxFlagH; }
  static int32_t& TeamId(jObject_Effect& e) { return e.fxIntG; }
  // The five target ids after the first one.
  static int16_t& TargetSlot(jObject_Effect& e, int32_t index) {
    return e.idListA[static_cast<size_t>(index)];
  }
  static int32_t& LookA(jObject_Effect& e) { return e.fxIntE; }
  static int32_t& LookB(jObject_Effect& e) { return e.fxIntF; }
  // The element pair's shots: the step's effect, its step byte and cast serial, and the
  // second target their chained hit takes.
  static uint16_t& SourceEffectId(jObject_Effect& e) { return e.fxShortC; }
  static uint8_t& StepByte(jObject_Effect& e) { return e.fxFlagD; }
  static int32_t& EffectParam(jObject_Effect& e) { return e.fxIntJ; }
  static uint8_t& ImpactKind(jObject_Effect& e) { return e.fxFlagC; }
  static int16_t& ImpactId(jObject_Effect& e) { return e.fxShortA; }
  // A volley's shot number and a formation's slot.
  static int32_t& ShotIndex(jObject_Effect& e) { return e.fxIntA; }
  static int32_t& Slot(jObject_Effect& e) { return e.fxIntK; }
  static float& TargetX(jObject_Effect& e) { return e.aimX; }
  static float& TargetY(jObject_Effect& e) { return e.aimY; }
  static void NoFade(jObject_Effect& e) {
    e.fading = 0;
    e.alphaStep = 0.0f;
  }
  static void SetRange(jObject_Effect& e, int32_t v) { ParamA(e) = ParamB(e) = v; }
  // The target from a character's target kind and one of its target ids; kind 4 names a
  // monster by id + 10000, and a negative id then leaves the effect's target alone.
  static void SetTarget(jObject_Effect& e, uint8_t kind, int16_t id) {
    if (kind != 4) {
      e.targetKind = kind;
      e.targetId = id;
    } else if (id >= 10000) {
      e.targetKind = 4;
      e.targetId = static_cast<int16_t>(id - 10000);
    } else if (id >= 0) {
      e.targetKind = 4;
      e.targetId = id;
    }
  }
  // The skill link.
  static void SetLink(jObject_Effect& e, int32_t skillId, int8_t level) {
    e.skillId = skillId;
    e.skillFlag = static_cast<uint8_t>(level);
  }
};

}  // namespace vaelmoor
