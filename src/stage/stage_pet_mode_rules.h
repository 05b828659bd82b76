#pragma once

#include "objects/pet_mode_rules_port.h"

namespace vaelmoor {

// The pet modes' rules over the stage and the scene: the field's event state as the guild war
// state, the field's pet-mode byte (message 645) as the field mode, the map tests of the current
// map, the players' death and lock values, the release of a player's pet, the own pet's mode and
// the pet window's mode button and option; the war maps are the item gates' map tests. No field
// of either player class is the combat-zone flag, which answers no rule.
class StagePetModeRules final : public PetModeRulesPort {
 public:
  int32_t GuildWarState() override;
  bool IsFactionZoneEventMap(int32_t side) override;
  bool IsChaosWarMap(int32_t theme, int32_t stage) override;
  bool IsChaosServerWarStage(int32_t theme, int32_t stage) override;
  bool IsChaosServerWarLobby(int32_t theme, int32_t stage) override;
  bool IsInfinityDungeonMap() override;
  uint8_t FieldMode() override;
  uint8_t FieldModeOverride() override;
  bool InCombatZone(const jObject& player) override;
  bool IsDead(const jObject& player) override;
  int32_t LockValue(const jObject& player) override;
  void ReleasePetOfOwner(int32_t ownerId, bool poolB) override;
  void SetStagePetMode(int32_t mode) override;
  void ShowModeButton(int32_t mode) override;
  uint8_t PetOptionChecked() override;
};

}  // namespace vaelmoor
