/*
 * Builds the field messages that report what an effect hit, copying ids, skill and hit point out
 * of the effect and the monster and the rest out of the caller's source record. A hit report asks
 * FromX for the side the blow came from, then sets the fields its builder call does not take.
 * Messages are returned by value, and nothing is kept or sent here.
 */
#include "skills/hit_messages.h"

#include "field/field_msg_builders.h"
#include "objects/effect_object.h"

namespace vaelmoor {

int16_t HitMessages::FromX(const jObject_Effect& effect, const jObject& monster, double startX) {
  const double x = effect.GetX();
  // An effect that went from 300 to 320 came from the left, so a monster at 500 gives 400; one
  // that moved left gives 600.
  const bool from_left = x == startX ? effect.direction == 1 : x > startX;
  const double from = from_left ? monster.GetX() - 100.0 : monster.GetX() + 100.0;
  return static_cast<int16_t>(static_cast<int32_t>(from));
}

FieldMsg69 HitMessages::HitReport(const jObject_Effect& effect, const jObject& monster,
                                  const HitReportSource& source) {
  FieldMsg69 m = BuildFieldMsg69(
      static_cast<uint16_t>(effect.serverId), static_cast<uint16_t>(monster.serverId),
      source.monsterKey, static_cast<int32_t>(effect.attackPower),
      FromX(effect, monster, source.startX), static_cast<int32_t>(effect.skillId),
      static_cast<int16_t>(monster.hitPointX), static_cast<int16_t>(monster.hitPointY),
      source.playerWordA, source.playerWordB, static_cast<uint8_t>(monster.motion));
  m.SetProjectileHit(source.projectilePass ? 1 : 0);
  uint8_t report_kind = 0;
  // A projectile hit keeps kind 0 whatever cast it; otherwise the shadow flag wins over the spirit
  // test.
  if (!source.projectilePass) {
    if (effect.fxFlagK != 0)
      report_kind = 1;  // the local player's shadow cast it
    else if (effect.fromMonster == 5)
      report_kind = 2;  // a summoned spirit cast it
  }
  m.SetReportKind(report_kind);
  m.SetCastSerial(static_cast<int32_t>(source.castSerial));
  m.SetChargeLevel(source.projectilePass ? 0 : source.chargeLevel);
  return m;
}

FieldMsg337 HitMessages::StatusReport(const jObject_Effect& effect) {
  FieldMsg337 m;
  m.Init();
  m.SetOwnerId(static_cast<int32_t>(effect.serverId));
  m.SetSkillId(static_cast<int32_t>(effect.skillId));
  return m;
}

FieldMsg727 HitMessages::StatusBroadcast(int32_t ownId, const jObject_Effect& effect) {
  return BuildFieldMsg727(static_cast<uint32_t>(ownId), effect.ailmentKind, 200);
}

}  // namespace vaelmoor
