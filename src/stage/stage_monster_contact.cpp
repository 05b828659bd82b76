#include "stage/stage_monster_contact.h"

#include "field/map_objects_port.h"
#include "objects/monster_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "world/object_hit_tests.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The monster action message as the field link hands it to the stage.
constexpr uint32_t kMonsterActionId = 56;
constexpr size_t kMonsterActionBytes = 96;

}  // namespace

jObject_PET* StageMonsterContact::SummonedPet() {
  if (g_pProject == nullptr) return nullptr;
  jObject_PET* pet = g_pProject->GetPet(0);
  return pet != nullptr && pet->inUse != 0 ? pet : nullptr;
}

bool StageMonsterContact::TouchesPet(const jObject_Monster& monster, const jObject_PET& pet,
                                     int32_t boxList) {
  return TestBoxListsOverlap(g_pProject, &monster, &pet, boxList);
}

bool StageMonsterContact::TouchesPlayer(const jObject_Monster& monster,
                                        const jObject_Player& player) {
  int32_t depth = 0;
  return TestBoxOverlapDepth(g_pProject, &monster, &player, false, depth, 0.0f, 0.0f) != 0;
}

void StageMonsterContact::OnMonsterAction(const uint8_t* message) {
  if (message == nullptr) return;
  GetMapObjectsPort().OnMapObjectMessage(kMonsterActionId, message, kMonsterActionBytes);
}

void StageMonsterContact::SpawnDamageNumber(int32_t, int32_t, int32_t, int32_t, int32_t, float,
                                            float, int32_t) {}

}  // namespace vaelmoor
