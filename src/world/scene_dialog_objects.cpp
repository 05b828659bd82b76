#include "world/scene_dialog_objects.h"

#include "objects/pet_object.h"
#include "world/scene_project.h"

namespace vaelmoor {

bool SceneDialogObjects::SummonedPetKind(int32_t* kind) {
  if (g_pProject == nullptr || kind == nullptr) return false;
  const jObject_PET* pet = g_pProject->GetPet(0);
  *kind = pet != nullptr && pet->inUse != 0 ? pet->GetTypeId() : 0;
  return true;
}

}  // namespace vaelmoor
