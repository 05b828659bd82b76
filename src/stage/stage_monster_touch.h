#pragma once

#include "objects/monster_touch_port.h"

namespace vaelmoor {

// What a monster's touch of the local player reads: the own character state (g_pMyInfoState),
// the stage's contact switches, the scene's box test, and the field link for its two messages.
// The fate war's state and the monster event's round come from the event maps' port; which row
// of a skill's record holds a proc's chance is not named, so no proc fires.
class StageMonsterTouch final : public MonsterTouchPort {
 public:
  int32_t EvasionPercent() override;
  int32_t OwnLevel() override;
  int32_t WarSide() override;
  uint8_t AilmentImmunity() override;
  int32_t GetValueForMonsters() override;
  double GetActiveSkillRate(int32_t which) override;
  int32_t GetValueByKind(int32_t kind) override;
  bool IsRiding() override;
  void ToggleRidePet(int32_t how) override;
  bool SkillLevelValue(int32_t skillId, double* value) override;
  bool HasGuardSkill(int32_t ailment) override;
  int32_t StageSpecialMode() override;
  int32_t SpecialBonusCode() override;
  bool StageNoContact() override;
  int32_t FateWarState() override;
  bool MonsterEventArmed() override;
  bool TestTouch(jObject_Monster& monster, const jObject_MyPlayer& player) override;
  void SendContactReport(const uint8_t* message) override;
  void SendPetMove(const uint8_t* message) override;
};

}  // namespace vaelmoor
