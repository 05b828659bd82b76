/*
 * Reports the own character's mode code, or nullopt when there is no scene or no own character.
 */
#include "world/scene_own_player.h"

#include "objects/my_player_object.h"
#include "world/scene_project.h"

namespace vaelmoor {

std::optional<uint8_t> SceneOwnPlayer::OwnPlayerMode() {
  const jObject_MyPlayer* me = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  if (me == nullptr) return std::nullopt;
  return me->GetModeCode();
}

}  // namespace vaelmoor
