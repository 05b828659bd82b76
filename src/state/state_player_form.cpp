/*
 * Looks the player up through the scene project on each call, so a missing project or player gives
 * false for both questions.
 */
#include "state/state_player_form.h"

#include "objects/my_player_object.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

jObject_MyPlayer* Player() {
  return g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
}

}  // namespace

bool StatePlayerForm::PlayerExists() {
  return Player() != nullptr;
}

bool StatePlayerForm::AlternateForm() {
  jObject_MyPlayer* player = Player();
  return player != nullptr && player->m_soulForm != 0;
}

}  // namespace vaelmoor
