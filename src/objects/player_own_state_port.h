#pragma once

#include <cstdint>

namespace vaelmoor {

// What the local player's reports read of the own character state and the messenger state, and
// the skill use it records there. The own character state implements it; the null twin answers
// zeros, no guild (id and side -1) and records nothing. Main thread.
// Implemented by: state/
class PlayerOwnStatePort {
 public:
  virtual ~PlayerOwnStatePort() = default;
  virtual int32_t GetBonusItemKind() = 0;
  virtual int32_t GetPreviewItemKind() = 0;
  virtual int32_t GetSeriesItemStep() = 0;
  // The four consecutive attack values (minimum, maximum, two bonuses), slot 0..3.
  virtual int32_t GetAttackValue(int32_t slot) = 0;
  virtual int32_t MyGuildId() = 0;
  virtual int32_t MyGuildSide() = 0;
  // The own character state's special look flag (set by a field message).
  virtual uint8_t SpecialLookFlag() = 0;
  // The account's internet-cafe grade from the login reply.
  virtual int32_t PcBangType() = 0;
  // The skill-use map entry (skill in use, use serial).
  virtual void RecordSkillUse(int32_t useSkillId, int32_t serial) = 0;
  // The item id of an equipment slot; 0 when empty.
  virtual int32_t EquippedItemId(int32_t slot) = 0;
  // The class code of the equipped weapon (picks the arrow frame); 0 without one.
  virtual int32_t EquipMotionCode() = 0;
  // True when the skill is listed in the own state's skill id list (the RarOda table).
  virtual bool IsIdRecordSkill(int32_t skillId) = 0;
  // The own character's current hit points and its skill-lock byte (1 refuses actions).
  virtual int32_t HitPoints() = 0;
  virtual uint8_t SkillLock() = 0;
  // Keeps the special stance a stance aura started (kind and ticks) in the own state.
  virtual void StoreStance(int32_t kind, int32_t ticks) = 0;
};

class NullPlayerOwnStatePort final : public PlayerOwnStatePort {
 public:
  int32_t GetBonusItemKind() override { return 0; }
  int32_t GetPreviewItemKind() override { return 0; }
  int32_t GetSeriesItemStep() override { return 0; }
  int32_t GetAttackValue(int32_t) override { return 0; }
  int32_t MyGuildId() override { return -1; }
  int32_t MyGuildSide() override { return -1; }
  uint8_t SpecialLookFlag() override { return 0; }
  int32_t PcBangType() override { return 0; }
  void RecordSkillUse(int32_t, int32_t) override {}
  int32_t EquippedItemId(int32_t) override { return 0; }
  int32_t EquipMotionCode() override { return 0; }
  bool IsIdRecordSkill(int32_t) override { return false; }
  // No state: no hit points, so the character is never free for an outside action.
  int32_t HitPoints() override { return 0; }
  uint8_t SkillLock() override { return 0; }
  void StoreStance(int32_t, int32_t) override {}
};

// The installed port (main thread); null restores NullPlayerOwnStatePort. Not owned.
void SetPlayerOwnStatePort(PlayerOwnStatePort* port);
PlayerOwnStatePort& GetPlayerOwnStatePort();

}  // namespace vaelmoor
