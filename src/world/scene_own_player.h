#pragma once

#include "gamedata/own_player_port.h"

namespace vaelmoor {

// The scene's own character as the dialog rules read it. Main thread.
class SceneOwnPlayer final : public OwnPlayerPort {
 public:
  std::optional<uint8_t> OwnPlayerMode() override;
};

}  // namespace vaelmoor
