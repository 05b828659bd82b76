/*
 * Copies the eleven values by position into PlayerEquipIds, so the array's order must match that
 * type's, and applies them as the NPC's look; without a stage nothing happens.
 */
#include "stage/stage_equip_npc_parts.h"

#include <array>

#include "objects/player_equip_look.h"
#include "stage/my_stage.h"
#include "stage/my_stage_characters.h"

namespace vaelmoor {

void StageEquipNpcParts::SetupEquipNpcParts(jObject_EquipNPC& npc,
                                            const std::array<int32_t, 11>& v) {
  if (g_pMyStage == nullptr) return;
  PlayerEquipIds ids{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10]};
  ApplyEquipNpcLook(*g_pMyStage, &npc, ids);
}

}  // namespace vaelmoor
