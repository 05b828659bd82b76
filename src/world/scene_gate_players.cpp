#include "world/scene_gate_players.h"

#include "gamedata/item_gates.h"
#include "objects/my_player_object.h"
#include "world/scene_project.h"

namespace vaelmoor {

std::optional<GatePlayerState> SceneGatePlayers::LocalPlayer() {
  const jObject_MyPlayer* me = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  if (me == nullptr) return std::nullopt;
  GatePlayerState state;
  state.riding = me->m_riding;
  state.speed = me->speed;
  state.motion = me->GetMotion();
  state.fishing = static_cast<int8_t>(me->m_fishingState);
  state.x = static_cast<float>(me->GetX());
  state.y = static_cast<float>(me->GetY());
  // The shop-preview and combat states, the action counter and flag and the three lock values
  // are not kept on the character yet: they stay 0, as with no port.
  return state;
}

std::optional<GateOtherPlayer> SceneGatePlayers::OtherPlayer(int32_t) {
  // The other players' shop-marker bytes are not kept yet, so no slot may refuse: as with no port.
  return std::nullopt;
}

}  // namespace vaelmoor
