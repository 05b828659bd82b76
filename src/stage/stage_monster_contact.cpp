/*
 * Joins the monsters' contact steps to the scene and the stage. The touch tests run the scene's
 * box tests over the current project, a monster's action goes out through the map objects port,
 * and damage numbers go to the current stage. No state is kept here: the globals are read afresh
 * on each call.
 */
#include "stage/stage_monster_contact.h"

#include "field/map_objects_port.h"
#include "objects/monster_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_spawning.h"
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
  // An empty slot and one whose pet is not in use both come back as null, so callers need a single
  // check.
  return pet != nullptr && pet->inUse != 0 ? pet : nullptr;
}

bool StageMonsterContact::TouchesPet(const jObject_Monster& monster, const jObject_PET& pet,
                                     int32_t boxList) {
  return TestBoxListsOverlap(g_pProject, &monster, &pet, boxList);
}

bool StageMonsterContact::TouchesPlayer(const jObject_Monster& monster,
                                        const jObject_Player& player) {
  // The test demands a place for the depth; it is dropped, and only a non-zero result counts as a
  // touch.
  int32_t depth = 0;
  return TestBoxOverlapDepth(g_pProject, &monster, &player, false, depth, 0.0f, 0.0f) != 0;
}

void StageMonsterContact::OnMonsterAction(const uint8_t* message) {
  if (message == nullptr) return;
  // The length is passed on, not measured, so the message must have at least 96 readable bytes.
  GetMapObjectsPort().OnMapObjectMessage(kMonsterActionId, message, kMonsterActionBytes);
}

// The stage's numbers go to their own particle layer, so the caller's layer is not needed.
void StageMonsterContact::SpawnDamageNumber(int32_t kind, int32_t value, int32_t x, int32_t y,
                                            int32_t, float dx, float dy, int32_t flag) {
  if (g_pMyStage != nullptr)
    vaelmoor::SpawnDamageNumber(*g_pMyStage, kind, value, x, y, dx, dy, static_cast<int8_t>(flag));
}

}  // namespace vaelmoor
