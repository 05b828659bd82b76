#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

class jObject_EquipNPC;

// The equipment parts of equipment NPCs. Implemented by the owner of the equipment look; main
// thread.
// Implemented by: stage/
class EquipNpcPartsPort {
 public:
  virtual ~EquipNpcPartsPort() = default;
  // Builds an equipment NPC's parts from the eleven part values.
  virtual void SetupEquipNpcParts(jObject_EquipNPC& npc,
                                  const std::array<int32_t, 11>& partValues) = 0;
};

// No equipment look: the parts stay reset.
class NullEquipNpcPartsPort final : public EquipNpcPartsPort {
 public:
  void SetupEquipNpcParts(jObject_EquipNPC& npc,
                          const std::array<int32_t, 11>& partValues) override {}
};

// The installed EquipNpcPartsPort (not owned); null restores the null one. Main thread.
void SetEquipNpcPartsPort(EquipNpcPartsPort* port);
EquipNpcPartsPort& GetEquipNpcPartsPort();

}  // namespace vaelmoor
