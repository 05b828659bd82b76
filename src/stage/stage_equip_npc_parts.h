#pragma once

#include "world/equip_npc_parts_port.h"

namespace vaelmoor {

// An equipment NPC dressed from its eleven part values (E0..E10).
class StageEquipNpcParts final : public EquipNpcPartsPort {
 public:
  void SetupEquipNpcParts(jObject_EquipNPC& npc, const std::array<int32_t, 11>& v) override;
};

}  // namespace vaelmoor
