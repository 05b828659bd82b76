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
  m.SetU16(12, static_cast<uint16_t>(effect.serverId));
  m.SetU16(14, static_cast<uint16_t>(monster.serverId));
  m.SetU16(16, source.monsterKey);
  m.SetU32(20, static_cast<uint32_t>(effect.attackPower));
  m.SetU16(24, static_cast<uint16_t>(FromX(effect, monster, source.startX)));
  m.SetU32(28, static_cast<uint32_t>(effect.skillId));
  m.SetU8(32, source.projectilePass ? 1 : 0);
  uint8_t report_kind = 0;
  if (!source.projectilePass) {
    if (effect.fxFlagK != 0)
      report_kind = 1;  // the local player's shadow cast it
    else if (effect.fromMonster == 5)
      report_kind = 2;  // a summoned spirit cast it
  }
  m.SetU8(33, report_kind);
  m.SetU32(36, static_cast<uint32_t>(source.castSerial));
  m.SetU8(40, source.projectilePass ? 0 : source.chargeLevel);
  m.SetU16(42, static_cast<uint16_t>(monster.hitPointX));
  m.SetU16(44, static_cast<uint16_t>(monster.hitPointY));
  m.SetU16(46, source.playerWordA);
  m.SetU16(48, source.playerWordB);
  m.SetU8(50, static_cast<uint8_t>(monster.motion));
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
  m.SetU32(12, static_cast<uint32_t>(ownId));
  m.SetU32(16, static_cast<uint32_t>(static_cast<int32_t>(x)));
  m.SetU32(20, static_cast<uint32_t>(static_cast<int32_t>(y)));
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
