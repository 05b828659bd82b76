#pragma once

#include "objects/seance_ports.h"

namespace vaelmoor {

// The spirits' calls of the stage and the scene: their effects, element effects and resets go to
// the one stage and scene; the chase asks the scene's effect steering. The spirit card album is
// not part of the client yet: no card is equipped.
class StageSeance final : public SeanceStagePort {
 public:
  jObject_Effect* SpawnSeanceEffect(int32_t ownerId, int32_t kind, int32_t value) override;
  void AttachEffectToSeanceA(jObject_Seance& spirit, int32_t kind) override;
  void ResetOwnerSeance(int32_t ownerId) override;
  void EndSeanceEffects(int32_t ownerId, const int32_t* kinds, int32_t count,
                        bool stopFade) override;
  bool UpdateEffectChase(double x, double y, jObject_Effect& effect) override;
  int32_t EquippedCardValue(int32_t slot) override;
};

}  // namespace vaelmoor
