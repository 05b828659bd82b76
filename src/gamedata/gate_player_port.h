#pragma once

#include <cstdint>
#include <optional>

namespace vaelmoor {

struct GatePlayerState;
struct GateOtherPlayer;

// The scene's players as the item gates read them: the local player and the other-player
// slots. Implemented by the scene's owner; main thread.
// Implemented by: world/
class GatePlayerPort {
 public:
  virtual ~GatePlayerPort() = default;
  // nullopt while there is no local player.
  virtual std::optional<GatePlayerState> LocalPlayer() = 0;
  // Other-player slot 0..249; nullopt when the slot holds no object.
  virtual std::optional<GateOtherPlayer> OtherPlayer(int32_t index) = 0;
};

// No local player, no other players.
class NullGatePlayerPort : public GatePlayerPort {
 public:
  std::optional<GatePlayerState> LocalPlayer() override;
  std::optional<GateOtherPlayer> OtherPlayer(int32_t index) override;
};

// Not owned; null puts the null port back.
void SetGatePlayerPort(GatePlayerPort* port);
GatePlayerPort& GetGatePlayerPort();

}  // namespace vaelmoor
