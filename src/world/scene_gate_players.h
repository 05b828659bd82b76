#pragma once

#include "gamedata/gate_player_port.h"

namespace vaelmoor {

// The scene's own character as the item gates read it. Main thread.
class SceneGatePlayers final : public GatePlayerPort {
 public:
  std::optional<GatePlayerState> LocalPlayer() override;
  std::optional<GateOtherPlayer> OtherPlayer(int32_t index) override;
};

}  // namespace vaelmoor
