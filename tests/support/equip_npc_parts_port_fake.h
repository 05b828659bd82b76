/*
 * Logs NPC part setups in two parallel lists, where the same index in both belongs to the same
 * call.
 */
#pragma once

// A recording EquipNpcPartsPort for tests: installed while it lives.

#include <array>
#include <cstdint>
#include <vector>

#include "world/equip_npc_parts_port.h"

namespace vaelmoor::test {

class EquipNpcPartsPortFake : public EquipNpcPartsPort {
 public:
  EquipNpcPartsPortFake() { SetEquipNpcPartsPort(this); }
  ~EquipNpcPartsPortFake() override { SetEquipNpcPartsPort(nullptr); }
  EquipNpcPartsPortFake(const EquipNpcPartsPortFake&) = delete;
  EquipNpcPartsPortFake& operator=(const EquipNpcPartsPortFake&) = delete;

  void SetupEquipNpcParts(jObject_EquipNPC& npc,
                          const std::array<int32_t, 11>& partValues) override {
    // Only the address is kept, so the NPC must still exist when a test reads through it; the
    // eleven part values are copied.
    npcs.push_back(&npc);
    parts.push_back(partValues);
  }

  std::vector<jObject_EquipNPC*> npcs;
  std::vector<std::array<int32_t, 11>> parts;
};

}  // namespace vaelmoor::test
