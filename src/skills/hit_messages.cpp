#include "skills/hit_messages.h"

#include "objects/effect_object.h"

namespace vaelmoor {

int16_t HitMessages::FromX(const jObject_Effect& effect, const jObject& monster, double startX) {
  const double x = effect.GetX();
  const bool from_left = x == startX ? effect.direction == 1 : x > startX;
  const double from = from_left ? monster.GetX() - 100.0 : monster.GetX() + 100.0;
  return static_cast<int16_t>(static_cast<int32_t>(from));
}

FieldMsg69 HitMessages::HitReport(const jObject_Effect& effect, const jObject& monster,
                                  const HitReportSource& source) {
  FieldMsg69 m;
  m.Init();
  m.SetAttackerId(static_cast<uint16_t>(effect.serverId))
      .SetMonsterId(static_cast<uint16_t>(monster.serverId))
      .SetMonsterKey(source.monsterKey)
      .SetDamage(effect.attackPower)
      .SetFromX(FromX(effect, monster, source.startX))
      .SetSkillId(effect.skillId)
      .SetProjectileHit(source.projectilePass ? 1 : 0);
  uint8_t report_kind = 0;
  if (!source.projectilePass) {
    if (effect.fxFlagK != 0)
      report_kind = 1;  // the local player's shadow cast it
    else if (effect.fromMonster == 5)
      report_kind = 2;  // a summoned spirit cast it
  }
  m.SetReportKind(report_kind)
      .SetCastSerial(source.castSerial)
      .SetChargeLevel(source.projectilePass ? 0 : source.chargeLevel)
      .SetHitX(monster.hitPointX)
      .SetHitY(monster.hitPointY)
      .SetPlayerWordA(source.playerWordA)
      .SetPlayerWordB(source.playerWordB)
      .SetMonsterMotion(static_cast<uint8_t>(monster.motion));
  return m;
}

FieldMsg337 HitMessages::StatusReport(const jObject_Effect& effect) {
  FieldMsg337 m;
  m.Init();
  m.SetU32(12, static_cast<uint32_t>(effect.serverId));
  m.SetU32(16, static_cast<uint32_t>(effect.skillId));
  return m;
}

FieldMsg322 HitMessages::PetWarp(int32_t ownId, double x, double y) {
  FieldMsg322 m;
  m.Init();
  m.SetCarrierId(ownId).SetPositionX(static_cast<int32_t>(x)).SetPositionY(static_cast<int32_t>(y));
  return m;
}

FieldMsg727 HitMessages::StatusBroadcast(int32_t ownId, const jObject_Effect& effect) {
  FieldMsg727 m;
  m.Init();
  m.SetU32(12, static_cast<uint32_t>(ownId));
  m.SetU16(16, effect.ailmentKind);
  m.SetU32(20, 200);
  return m;
}

}  // namespace vaelmoor
