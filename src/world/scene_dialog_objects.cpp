/*
 * Answers the dialogs from the current scene, looking the selection box up again on each call, so
 * no pointer outlives a scene change here. Without a scene or box, setters and drawing do nothing.
 */
#include "world/scene_dialog_objects.h"

#include "core/screen_size.h"
#include "objects/pet_object.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

jObject* SelectBox() {
  return g_pProject != nullptr ? g_pProject->SelectBoxObject : nullptr;
}

}  // namespace

bool SceneDialogObjects::SelectBoxObjectExists() {
  return SelectBox() != nullptr;
}

bool SceneDialogObjects::SelectBoxObjectShown() {
  const jObject* box = SelectBox();
  return box != nullptr && box->IsVisible() != 0;
}

void SceneDialogObjects::SetSelectBoxObjectShown(uint8_t show) {
  if (jObject* box = SelectBox()) box->SetVisible(show);
}

void SceneDialogObjects::SetSelectBoxObjectPos(double x, double y) {
  if (jObject* box = SelectBox()) box->SetPos(x, y);
}

// Drawn with the camera at (0, 0), as every object inside a dialog.
void SceneDialogObjects::DrawSelectBoxObject() {
  // As a colour, -1 is 0xFFFFFFFF: white at full alpha.
  if (jObject* box = SelectBox()) box->Draw(Rect{0, 0, GetScreenWidth(), GetScreenHeight()}, -1);
}

bool SceneDialogObjects::SummonedPetKind(int32_t* kind) {
  // On false, *kind is left untouched; a scene without a pet still returns true, with 0.
  if (g_pProject == nullptr || kind == nullptr) return false;
  const jObject_PET* pet = g_pProject->GetPet(0);
  *kind = pet != nullptr && pet->inUse != 0 ? pet->GetTypeId() : 0;
  return true;
}

}  // namespace vaelmoor
