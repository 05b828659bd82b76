/*
 * Supplies the rule answers that pet mode code asks for and logs what it does in response. Map
 * questions read one flag each, player questions compare server ids with lists or a single id, and
 * the results go to three separate logs. The order between a stage mode, a button and a release is
 * therefore not kept.
 */
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "objects/game_object.h"
#include "objects/pet_mode_rules_port.h"

namespace vaelmoor::test {

// The map and war rules the pet modes read, set by the test; records the shown modes and the
// released pets. The
// combat-zone flag and the death value answer per server id. Installs itself for its lifetime.
class PetModeRulesPortFake final : public PetModeRulesPort {
 public:
  PetModeRulesPortFake() { SetPetModeRulesPort(this); }
  ~PetModeRulesPortFake() override { SetPetModeRulesPort(nullptr); }
  PetModeRulesPortFake(const PetModeRulesPortFake&) = delete;
  PetModeRulesPortFake& operator=(const PetModeRulesPortFake&) = delete;

  int32_t GuildWarState() override { return guild_war_state; }
  // The flag counts for side 0 only; any other side gets false even when faction_zone is set.
  bool IsFactionZoneEventMap(int32_t side) override { return side == 0 && faction_zone; }
  // The unnamed arguments don't matter here or in the two queries below, so one setting covers
  // every map the code asks about.
  bool IsChaosWarMap(int32_t, int32_t) override { return chaos_war; }
  bool IsChaosServerWarStage(int32_t, int32_t) override { return chaos_server_stage; }
  // Fixed to false, with no field to switch it on.
  bool IsChaosServerWarLobby(int32_t, int32_t) override { return false; }
  bool IsInfinityDungeonMap() override { return infinity_dungeon; }
  uint8_t FieldMode() override { return field_mode; }
  uint8_t FieldModeOverride() override { return field_mode_override; }
  // Matches by server id rather than by object address, so separate objects with the same id get
  // the same answer. An empty list means that no player is in the zone.
  bool InCombatZone(const jObject& player) override {
    for (int32_t id : combat_zone_ids)
      if (id == player.serverId) return true;
    return false;
  }
  bool IsDead(const jObject& player) override {
    for (int32_t id : dead_ids)
      if (id == player.serverId) return true;
    return false;
  }
  // Gives 1 to the single player whose id equals locked_id and 0 to the rest. The default of -100
  // locks nobody as long as no test player uses that id.
  int32_t LockValue(const jObject& player) override { return player.serverId == locked_id ? 1 : 0; }
  // Only logs the request, keeping the pool flag with the owner; the fake removes no pet.
  void ReleasePetOfOwner(int32_t ownerId, bool poolB) override {
    released.push_back({ownerId, poolB});
  }
  void SetStagePetMode(int32_t mode) override { stage_modes.push_back(mode); }
  void ShowModeButton(int32_t mode) override { buttons.push_back(mode); }
  uint8_t PetOptionChecked() override { return option_checked; }

  int32_t guild_war_state = 0;
  bool faction_zone = false;
  bool chaos_war = false;
  bool chaos_server_stage = false;
  bool infinity_dungeon = false;
  uint8_t field_mode = 0;
  uint8_t field_mode_override = 0;
  uint8_t option_checked = 0;
  std::vector<int32_t> combat_zone_ids;
  std::vector<int32_t> dead_ids;
  std::vector<int32_t> stage_modes;
  std::vector<int32_t> buttons;
  int32_t locked_id = -100;
  std::vector<std::pair<int32_t, bool>> released;
};

}  // namespace vaelmoor::test
