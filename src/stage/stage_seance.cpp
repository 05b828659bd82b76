/*
 * Passes the spirits' requests on to the stage, the effect steering and the card album, and ends
 * an owner's effects itself by walking the scene's effects. Spawning returns null and attaching
 * does nothing without a stage, while the owner reset is passed on regardless.
 */
#include "stage/stage_seance.h"

#include <algorithm>

#include "gui/card_album_port.h"
#include "objects/effect_object.h"
#include "objects/effect_steering_port.h"
#include "objects/seance_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_spawning.h"
#include "world/scene_project.h"

namespace vaelmoor {

jObject_Effect* StageSeance::SpawnSeanceEffect(int32_t ownerId, int32_t kind, int32_t value) {
  // The namespace qualifier reaches the free function; the bare name would find this method
  // instead.
  return g_pMyStage != nullptr ? vaelmoor::SpawnSeanceEffect(*g_pMyStage, ownerId, kind, value)
                               : nullptr;
}

void StageSeance::AttachEffectToSeanceA(jObject_Seance& spirit, int32_t kind) {
  if (g_pMyStage != nullptr) vaelmoor::AttachEffectToSeanceA(*g_pMyStage, spirit, kind);
}

void StageSeance::ResetOwnerSeance(int32_t ownerId) {
  vaelmoor::ResetOwnerSeance(ownerId);
}

// Ends each effect in use that belongs to the owner and whose type is among the first count
// entries of kinds. The walk goes on after a match, as several effects can fit.
void StageSeance::EndSeanceEffects(int32_t ownerId, const int32_t* kinds, int32_t count,
                                   bool stopFade) {
  if (g_pProject == nullptr || kinds == nullptr || count <= 0) return;
  for (jObject_Effect& effect : g_pProject->effects) {
    if (effect.inUse == 0 || effect.serverId != ownerId) continue;
    if (std::find(kinds, kinds + count, effect.typeId) == kinds + count) continue;
    // The slot is freed in place and nothing is erased, so the loop stays valid.
    effect.inUse = 0;
    effect.workA = 0;
    // Without stopFade the freed slot keeps its fade values.
    if (stopFade) {
      effect.alphaStep = 0.0f;
      effect.fading = 0;
    }
  }
}

bool StageSeance::UpdateEffectChase(double x, double y, jObject_Effect& effect) {
  return GetEffectSteeringPort().UpdateEffectChase(static_cast<float>(x), static_cast<float>(y),
                                                   effect);
}

// The album's value of the card in equip slot 0 or 1; -1 for another slot, as the album answers.
int32_t StageSeance::EquippedCardValue(int32_t slot) {
  int32_t first = 0;
  int32_t second = 0;
  GetCardAlbumPort().EquippedCardValues(&first, &second);
  return slot == 0 ? first : slot == 1 ? second : -1;
}

}  // namespace vaelmoor
