#pragma once

#include "field/field_own_player_port.h"

namespace vaelmoor {

// The field senders' view of the scene's own character (g_pProject's jObject_MyPlayer) and of
// its pet pool A; no player and no pets without a scene. The object does not carry the status
// counter and byte, the quick-slot bar bytes, the death-sound byte, the theme-77 count value,
// GetFlagI, the capture byte, the report flag or a revive countdown yet: those read as 0 and the
// countdown is not kept. Main thread.
class SceneFieldOwnPlayer final : public FieldOwnPlayerPort {
 public:
  std::optional<FieldOwnPlayer> OwnPlayer() override;
  std::vector<FieldPetPosition> PetsOf(int32_t owner_index) override;
  void SetDeathState(int32_t state) override;
  void SetReviveCountdown(int32_t frames) override;
  void SetMode(int32_t mode) override;
};

}  // namespace vaelmoor
