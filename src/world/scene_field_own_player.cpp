#include "world/scene_field_own_player.h"

#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

jObject_MyPlayer* ScenePlayer() {
  return g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
}

}  // namespace

std::optional<FieldOwnPlayer> SceneFieldOwnPlayer::OwnPlayer() {
  const jObject_MyPlayer* me = ScenePlayer();
  if (me == nullptr) return std::nullopt;
  FieldOwnPlayer p;
  p.x = static_cast<float>(me->GetX());
  p.y = static_cast<float>(me->GetY());
  p.value = me->GetReportValue();
  // Facing +1 or -1 goes out as the byte 1 or 255.
  p.direction = static_cast<uint8_t>(me->GetDirection());
  p.mode = me->m_nModeCode;
  p.index = me->GetServerId();
  p.state = me->GetStatusValue();
  p.specialMode = me->m_nModeCode;
  p.soulForm = me->m_soulForm;
  p.soulPartsHidden = me->m_soulPartsHidden;
  return p;
}

std::vector<FieldPetPosition> SceneFieldOwnPlayer::PetsOf(int32_t owner_index) {
  std::vector<FieldPetPosition> out;
  if (g_pProject == nullptr) return out;
  for (const jObject_PET& pet : g_pProject->pets) {
    if (pet.inUse == 0 || pet.owner == nullptr || pet.owner->GetServerId() != owner_index) continue;
    out.push_back({static_cast<float>(pet.GetX()), static_cast<float>(pet.GetY())});
  }
  return out;
}

void SceneFieldOwnPlayer::SetDeathState(int32_t state) {
  if (jObject_MyPlayer* me = ScenePlayer()) me->m_dead = state;
}

// Waits for: what counts the own player's revive countdown down and what its end does (the death
// message only sets it), so the player object keeps no such field.
void SceneFieldOwnPlayer::SetReviveCountdown(int32_t) {}

void SceneFieldOwnPlayer::SetMode(int32_t mode) {
  if (jObject_MyPlayer* me = ScenePlayer()) me->m_modeValue = mode;
}

}  // namespace vaelmoor
