#pragma once

#include <cstdint>

namespace vaelmoor {

// What the local player's hits, damage and conditions read and lower in the own character
// state: hit points, mana, the skills that protect and counter, and the values its damage
// reports carry. The null twin has no own state: nothing is lowered, no skill is learned and
// every value is 0. Main thread.
// Implemented by: state/
class OwnVitalsPort {
 public:
  virtual ~OwnVitalsPort() = default;
  // False without a loaded own state: hits and losses then lower nothing and kill nobody.
  virtual bool HasOwnState() = 0;
  virtual int32_t HitPoints() = 0;
  virtual void SetHitPoints(int32_t value) = 0;
  virtual int32_t MaxHitPoints() = 0;
  virtual int32_t Mana() = 0;
  virtual void SetMana(int32_t value) = 0;
  // Entry `index` (0..9) of the first skill list: its skill id (0 or less: empty) and level.
  virtual bool FirstListSkill(int32_t index, int32_t* id, int32_t* level) = 0;
  // The level of a learned skill (any list); -1 when it is not learned.
  virtual int32_t LearnedSkillLevel(int32_t id) = 0;
  // The option flag byte of a learned skill's record; 0 when it is not learned.
  virtual uint8_t LearnedSkillFlag(int32_t id) = 0;
  // The hit word the damage reports carry.
  virtual uint16_t HitWord() = 0;
  // MyInfoState::RollAttackDamage(0).
  virtual int32_t RollAttackDamage() = 0;
  // The value condition 11 drains by 4 % (stored back once raised).
  virtual int32_t ConditionValue() = 0;
  virtual void SetConditionValue(int32_t value) = 0;
  // The own state's copy of the character's condition and its frames.
  virtual void SetCondition(uint8_t kind, int16_t frames) = 0;
  // The item id of the pet in use; 0 without one.
  virtual int32_t EquippedPetItemId() = 0;
  // The own element byte and element level byte the element roll starts from.
  virtual uint8_t OwnElement() = 0;
  virtual uint8_t OwnElementLevel() = 0;
};

class NullOwnVitalsPort final : public OwnVitalsPort {
 public:
  bool HasOwnState() override { return false; }
  int32_t HitPoints() override { return 0; }
  void SetHitPoints(int32_t) override {}
  int32_t MaxHitPoints() override { return 0; }
  int32_t Mana() override { return 0; }
  void SetMana(int32_t) override {}
  bool FirstListSkill(int32_t, int32_t*, int32_t*) override { return false; }
  int32_t LearnedSkillLevel(int32_t) override { return -1; }
  uint8_t LearnedSkillFlag(int32_t) override { return 0; }
  uint16_t HitWord() override { return 0; }
  int32_t RollAttackDamage() override { return 0; }
  int32_t ConditionValue() override { return 0; }
  void SetConditionValue(int32_t) override {}
  void SetCondition(uint8_t, int16_t) override {}
  int32_t EquippedPetItemId() override { return 0; }
  uint8_t OwnElement() override { return 0; }
  uint8_t OwnElementLevel() override { return 0; }
};

// The installed port (main thread); null restores NullOwnVitalsPort. Not owned.
void SetOwnVitalsPort(OwnVitalsPort* port);
OwnVitalsPort& GetOwnVitalsPort();

}  // namespace vaelmoor
