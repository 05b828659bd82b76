#pragma once

#include "objects/player_own_state_port.h"

namespace vaelmoor {

// The local player's view of the own character state: its attack values, item kinds and
// equipment. The guild, internet-cafe grade and special look have no keeper in the state yet,
// so those answer as the null twin does. Without a state everything does.
class StatePlayerOwnState final : public PlayerOwnStatePort {
 public:
  int32_t GetBonusItemKind() override;
  int32_t GetPreviewItemKind() override;
  int32_t GetSeriesItemStep() override;
  int32_t GetAttackValue(int32_t slot) override;
  int32_t MyGuildId() override;
  int32_t MyGuildSide() override;
  uint8_t SpecialLookFlag() override;
  int32_t PcBangType() override;
  void RecordSkillUse(int32_t useSkillId, int32_t serial) override;
  int32_t EquippedItemId(int32_t slot) override;
  int32_t EquipMotionCode() override;
  bool IsIdRecordSkill(int32_t skillId) override;
  int32_t HitPoints() override;
  // The skill lock has no keeper in the state yet: never locked.
  uint8_t SkillLock() override;
  void StoreStance(int32_t kind, int32_t ticks) override;
};

}  // namespace vaelmoor
