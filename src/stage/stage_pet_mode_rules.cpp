#include "stage/stage_pet_mode_rules.h"

#include "field/field_state.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_gates.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/pet_toy_window_ids.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "stage/pet_mode_button_port.h"
#include "stage/stage_pet_release.h"
#include "stage/stage_state.h"
#include "world/scene_project.h"

namespace vaelmoor {

int32_t StagePetModeRules::GuildWarState() {
  return vaelmoor::GuildWarState;
}

bool StagePetModeRules::IsFactionZoneEventMap(int32_t side) {
  return vaelmoor::IsFactionZoneEventMap(side);
}

bool StagePetModeRules::IsChaosWarMap(int32_t theme, int32_t stage) {
  return vaelmoor::IsChaosWarMap(theme, stage);
}

bool StagePetModeRules::IsChaosServerWarStage(int32_t theme, int32_t stage) {
  return vaelmoor::IsChaosServerWarStage(theme, stage);
}

bool StagePetModeRules::IsChaosServerWarLobby(int32_t theme, int32_t stage) {
  return vaelmoor::IsChaosServerWarLobby(theme, stage);
}

bool StagePetModeRules::IsInfinityDungeonMap() {
  return vaelmoor::IsInfinityDungeonMap();
}

// The field's pet-mode byte, the first body byte of message 645.
uint8_t StagePetModeRules::FieldMode() {
  return PetMode;
}

// Set by each map change: on in theme 77, off in every other theme.
uint8_t StagePetModeRules::FieldModeOverride() {
  return GetStageState().CurrentTheme == 77 ? 1 : 0;
}

// Waits for: the players' combat-zone byte (the pet rules read it as "a byte of the player
// object"; neither player class names the byte or anything that sets it).
bool StagePetModeRules::InCombatZone(const jObject&) {
  return false;
}

bool StagePetModeRules::IsDead(const jObject& player) {
  if (const auto* own = dynamic_cast<const jObject_MyPlayer*>(&player))
    return own->GetStatusValue() == 1;
  if (const auto* other = dynamic_cast<const jObject_Player*>(&player)) return other->m_dead == 1;
  return false;
}

int32_t StagePetModeRules::LockValue(const jObject& player) {
  if (const auto* own = dynamic_cast<const jObject_MyPlayer*>(&player)) return own->GetLockState();
  if (const auto* other = dynamic_cast<const jObject_Player*>(&player)) return other->m_lockState;
  return 0;
}

void StagePetModeRules::ReleasePetOfOwner(int32_t ownerId, bool poolB) {
  if (poolB)
    ReleaseOwnerPetB(ownerId);
  else
    ReleaseOwnerPet(ownerId);
}

void StagePetModeRules::SetStagePetMode(int32_t mode) {
  GetStageState().StagePetMode = static_cast<uint8_t>(mode);
}

void StagePetModeRules::ShowModeButton(int32_t mode) {
  GetPetModeButtonPort().ShowPetModeButton(mode);
}

// Check box 18512 of the pet window (dialog 18500); off without the window.
uint8_t StagePetModeRules::PetOptionChecked() {
  const CGUIDialog* window = FindDialog(kPetDialogId);
  const CGUICheckBox* option = window != nullptr ? window->GetCheckBox(kPetModeCheckBox) : nullptr;
  return option != nullptr ? option->checked : 0;
}

}  // namespace vaelmoor
