#pragma once

#include "objects/own_vitals_port.h"

namespace vaelmoor {

// The local player's hits and conditions on the own character state: its gauges, its first
// skill list and learned skills, and its condition copy. The hit word is the element word the
// hit pass writes; the condition-11 value is the own status strength. Without a state everything
// answers as the null twin does.
class StateOwnVitals final : public OwnVitalsPort {
 public:
  bool HasOwnState() override;
  int32_t HitPoints() override;
  void SetHitPoints(int32_t value) override;
  int32_t MaxHitPoints() override;
  int32_t Mana() override;
  void SetMana(int32_t value) override;
  bool FirstListSkill(int32_t index, int32_t* id, int32_t* level) override;
  int32_t LearnedSkillLevel(int32_t id) override;
  uint8_t LearnedSkillFlag(int32_t id) override;
  uint16_t HitWord() override;
  int32_t RollAttackDamage() override;
  int32_t ConditionValue() override;
  void SetConditionValue(int32_t value) override;
  void SetCondition(uint8_t kind, int16_t frames) override;
  int32_t EquippedPetItemId() override;
  uint8_t OwnElement() override;
  uint8_t OwnElementLevel() override;
};

}  // namespace vaelmoor
