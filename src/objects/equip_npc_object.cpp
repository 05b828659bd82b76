#include "objects/equip_npc_object.h"

#include "objects/effect_object.h"

namespace vaelmoor {

jObject_EquipNPC::jObject_EquipNPC() {
  jObject_EquipNPC::Reset();
}

jObject_EquipNPC::~jObject_EquipNPC() = default;

void jObject_EquipNPC::Reset() {
  jObject::Reset();
  questMark.reset();
  for (int32_t i = 0; i < kResetPartCount; ++i) parts[i].Reset();
}

void jObject_EquipNPC::ResetPart(int32_t index) {
  if (index < 0 || index >= kPartCount) return;
  parts[index].Reset();
}

}  // namespace vaelmoor
