#include "skills/hit_messages.h"

#include "field/field_msg_builders.h"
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
  m.SetAttackerId(static_cast<uint16_t>(effect.serverId));
  m.SetMonsterId(static_cast<uint16_t>(monster.serverId));
  m.SetMonsterKey(source.monsterKey);
  m.SetDamage(static_cast<int32_t>(effect.attackPower));
  m.SetFromX(FromX(effect, monster, source.startX));
  m.SetSkillId(static_cast<int32_t>(effect.skillId));
  m.SetProjectileHit(source.projectilePass ? 1 : 0);
  uint8_t report_kind = 0;
  if (!source.projectilePass) {
    if (effect.fxFlagK != 0)
      report_kind = 1;  // the local player's shadow cast it
    else if (effect.fromMonster == 5)
      report_kind = 2;  // a summoned spirit cast it
  }
  m.SetReportKind(report_kind);
  m.SetCastSerial(static_cast<int32_t>(source.castSerial));
  m.SetChargeLevel(source.projectilePass ? 0 : source.chargeLevel);
  m.SetHitX(static_cast<int16_t>(monster.hitPointX));
  m.SetHitY(static_cast<int16_t>(monster.hitPointY));
  m.SetPlayerWordA(source.playerWordA);
  m.SetPlayerWordB(source.playerWordB);
  m.SetMonsterMotion(static_cast<uint8_t>(monster.motion));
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
