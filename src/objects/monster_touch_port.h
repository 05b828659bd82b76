#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Monster;
class jObject_MyPlayer;

// What a monster's touch of the local player reads of the own character state, the skill
// tables, the stage and the events, and where its two field messages go. The state and the
// stage implement it; the null twin answers 0, off and false everywhere (no evasion, rates 0, no
// touch) and sends nothing. Main thread.
// Implemented by: stage/
class MonsterTouchPort {
 public:
  virtual ~MonsterTouchPort() = default;

  // MyInfoState: evasion percentage (signed byte), own level, war side (0 or 1) and the
  // ailment-immunity byte.
  virtual int32_t EvasionPercent() = 0;
  virtual int32_t OwnLevel() = 0;
  virtual int32_t WarSide() = 0;
  virtual uint8_t AilmentImmunity() = 0;
  virtual int32_t GetValueForMonsters() = 0;
  // 0: the guard multiplier; 1: the damage multiplier.
  virtual double GetActiveSkillRate(int32_t which) = 0;
  // The resistance to an ailment kind, in tenths of a percent.
  virtual int32_t GetValueByKind(int32_t kind) = 0;
  virtual bool IsRiding() = 0;
  virtual void ToggleRidePet(int32_t how) = 0;
  // The skill's per-level value at the own skill level (MyInfoState::FindSkill with
  // SkillInfoList::Find); false when either record is missing.
  virtual bool SkillLevelValue(int32_t skillId, double* value) = 0;
  virtual bool HasGuardSkill(int32_t ailment) = 0;

  // The stage: StageSpecialMode, SpecialBonusCode, StageNoContactCounter or StageNoContactFlag
  // nonzero, FateWarStatus::GetState, and IsStateArmed of MonsterEventState.
  virtual int32_t StageSpecialMode() = 0;
  virtual int32_t SpecialBonusCode() = 0;
  virtual bool StageNoContact() = 0;
  virtual int32_t FateWarState() = 0;
  virtual bool MonsterEventArmed() = 0;

  // jProject::TestTouch with box list 1; an overlap stores the contact point in the monster's
  // contactX/contactY.
  virtual bool TestTouch(jObject_Monster& monster, const jObject_MyPlayer& player) = 0;

  // CFieldServer::SendFixed52 of the 52-byte contact report, and the 24-byte pet move.
  virtual void SendContactReport(const uint8_t* message) = 0;
  virtual void SendPetMove(const uint8_t* message) = 0;
};

class NullMonsterTouchPort final : public MonsterTouchPort {
 public:
  int32_t EvasionPercent() override { return 0; }
  int32_t OwnLevel() override { return 0; }
  int32_t WarSide() override { return 0; }
  uint8_t AilmentImmunity() override { return 0; }
  int32_t GetValueForMonsters() override { return 0; }
  double GetActiveSkillRate(int32_t) override { return 0.0; }
  int32_t GetValueByKind(int32_t) override { return 0; }
  bool IsRiding() override { return false; }
  void ToggleRidePet(int32_t) override {}
  bool SkillLevelValue(int32_t, double*) override { return false; }
  bool HasGuardSkill(int32_t) override { return false; }
  int32_t StageSpecialMode() override { return 0; }
  int32_t SpecialBonusCode() override { return 0; }
  bool StageNoContact() override { return false; }
  int32_t FateWarState() override { return 0; }
  bool MonsterEventArmed() override { return false; }
  bool TestTouch(jObject_Monster&, const jObject_MyPlayer&) override { return false; }
  void SendContactReport(const uint8_t*) override {}
  void SendPetMove(const uint8_t*) override {}
};

// The installed port (main thread); null restores NullMonsterTouchPort. Not owned.
void SetMonsterTouchPort(MonsterTouchPort* port);
MonsterTouchPort& GetMonsterTouchPort();

}  // namespace vaelmoor
