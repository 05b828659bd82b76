/*
 * Lets a test decide what the own-player state port answers and read back what was reported to it.
 * The getters read public fields, so a change to a field shows in the next call. RecordSkillUse
 * and StoreStance keep their arguments for the test.
 */
#pragma once

#include <utility>
#include <vector>

#include "objects/player_own_state_port.h"

namespace vaelmoor::test {

// Answers with the values set and records the skill uses. Installs itself for its lifetime.
class PlayerOwnStatePortFake final : public PlayerOwnStatePort {
 public:
  // The destructor registers null, not whatever port was set before, so of two overlapping fakes
  // the first to end unregisters the other.
  PlayerOwnStatePortFake() { SetPlayerOwnStatePort(this); }
  ~PlayerOwnStatePortFake() override { SetPlayerOwnStatePort(nullptr); }
  // The port is registered by address; a copy's destructor would unregister the original.
  PlayerOwnStatePortFake(const PlayerOwnStatePortFake&) = delete;
  PlayerOwnStatePortFake& operator=(const PlayerOwnStatePortFake&) = delete;

  int32_t GetBonusItemKind() override { return bonus_item_kind; }
  int32_t GetPreviewItemKind() override { return preview_item_kind; }
  int32_t GetSeriesItemStep() override { return series_item_step; }
  // Slots 0 to 3 read the array; GetAttackValue(4) or a negative slot gives 0.
  int32_t GetAttackValue(int32_t slot) override { return slot >= 0 && slot < 4 ? attack[slot] : 0; }
  int32_t MyGuildId() override { return guild_id; }
  int32_t MyGuildSide() override { return guild_side; }
  uint8_t SpecialLookFlag() override { return special_look; }
  int32_t PcBangType() override { return pc_bang_type; }
  void RecordSkillUse(int32_t useSkillId, int32_t serial) override {
    skill_uses.emplace_back(useSkillId, serial);
  }
  int32_t EquippedItemId(int32_t slot) override { return slot == 0 ? equipped_weapon : 0; }
  int32_t EquipMotionCode() override { return equip_motion_code; }
  bool IsIdRecordSkill(int32_t skillId) override { return skillId == id_record_skill; }
  int32_t HitPoints() override { return hit_points; }
  uint8_t SkillLock() override { return skill_lock; }
  // Only the latest stance is kept, while skill_uses grows with each call.
  void StoreStance(int32_t kind, int32_t ticks) override { stance = {kind, ticks}; }

  int32_t bonus_item_kind = 0;
  int32_t preview_item_kind = 0;
  int32_t series_item_step = 0;
  int32_t attack[4] = {0, 0, 0, 0};
  int32_t guild_id = -1;
  int32_t guild_side = -1;
  uint8_t special_look = 0;
  int32_t pc_bang_type = 0;
  int32_t equipped_weapon = 0;
  int32_t equip_motion_code = 0;
  int32_t id_record_skill = -1;  // the one listed skill id
  int32_t hit_points = 100;
  uint8_t skill_lock = 0;
  std::pair<int32_t, int32_t> stance{0, 0};
  std::vector<std::pair<int32_t, int32_t>> skill_uses;
};

}  // namespace vaelmoor::test
