/*
 * Supplies the inputs a monster's touch reads and captures its two outgoing messages as fixed-size
 * byte copies. A touch test counts itself, then either refuses or writes the contact point into
 * the monster. Most answers are plain fields, but toggling the ride also changes the riding
 * answer, so later steps of the same touch see the rider dismounted.
 */
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "objects/monster_object.h"
#include "objects/monster_touch_port.h"

namespace vaelmoor::test {

// The own state, stage and events a monster's touch reads, with the values the test sets, a
// touch decided by the test (which writes the contact point) and the sent messages recorded.
// Rates start at 1.0 so that power less defence comes through unchanged. Installs itself for its
// lifetime.
class MonsterTouchPortFake final : public MonsterTouchPort {
 public:
  MonsterTouchPortFake() { SetMonsterTouchPort(this); }
  ~MonsterTouchPortFake() override { SetMonsterTouchPort(nullptr); }
  MonsterTouchPortFake(const MonsterTouchPortFake&) = delete;
  MonsterTouchPortFake& operator=(const MonsterTouchPortFake&) = delete;

  int32_t EvasionPercent() override { return evasion; }
  int32_t OwnLevel() override { return own_level; }
  int32_t WarSide() override { return war_side; }
  uint8_t AilmentImmunity() override { return immunity; }
  int32_t GetValueForMonsters() override { return defence; }
  // Rate 0 is guard_rate; every other index, negative ones included, gets hit_rate.
  double GetActiveSkillRate(int32_t which) override { return which == 0 ? guard_rate : hit_rate; }
  // A kind the test has not listed gives 0.
  int32_t GetValueByKind(int32_t kind) override {
    const auto it = resistance.find(kind);
    return it != resistance.end() ? it->second : 0;
  }
  bool IsRiding() override { return riding; }
  // Ends riding whatever the argument and whatever the state before, so it never mounts; each call
  // is still recorded.
  void ToggleRidePet(int32_t how) override {
    toggles.push_back(how);
    riding = false;
  }
  // On false the output is left untouched, so the caller must not read it unless it set a value
  // beforehand.
  bool SkillLevelValue(int32_t skillId, double* value) override {
    const auto it = skill_values.find(skillId);
    if (it == skill_values.end()) return false;
    *value = it->second;
    return true;
  }
  bool HasGuardSkill(int32_t ailment) override { return guarded_ailments.count(ailment) != 0; }
  int32_t StageSpecialMode() override { return special_mode; }
  int32_t SpecialBonusCode() override { return bonus_code; }
  bool StageNoContact() override { return no_contact; }
  int32_t FateWarState() override { return fate_war; }
  bool MonsterEventArmed() override { return event_armed; }
  // Counted before the decision, so refused touches are included in touch_tests. The contact point
  // changes on a touch alone; a refusal keeps the monster's earlier coordinates.
  bool TestTouch(jObject_Monster& monster, const jObject_MyPlayer&) override {
    ++touch_tests;
    if (!touching) return false;
    monster.contactX = contact_x;
    monster.contactY = contact_y;
    return true;
  }
  void SendContactReport(const uint8_t* message) override {
    // Exactly 52 bytes are read from the pointer, so the message must be at least that long. The
    // copy stays valid after the sender's buffer is reused.
    std::array<uint8_t, 52> copy{};
    std::memcpy(copy.data(), message, copy.size());
    reports.push_back(copy);
  }
  void SendPetMove(const uint8_t* message) override {
    // Pet moves are 24 bytes, and the same length condition holds for the pointer passed in.
    std::array<uint8_t, 24> copy{};
    std::memcpy(copy.data(), message, copy.size());
    pet_moves.push_back(copy);
  }

  int32_t evasion = 0;
  int32_t own_level = 1;
  int32_t war_side = 0;
  uint8_t immunity = 0;
  int32_t defence = 0;
  double guard_rate = 1.0;
  double hit_rate = 1.0;
  std::map<int32_t, int32_t> resistance;
  bool riding = false;
  std::vector<int32_t> toggles;
  std::map<int32_t, double> skill_values;
  std::set<int32_t> guarded_ailments;
  int32_t special_mode = 0;
  int32_t bonus_code = 0;
  bool no_contact = false;
  int32_t fate_war = 0;
  bool event_armed = false;
  // Touches succeed by default, with the contact point at 0, 0 unless the test sets one.
  bool touching = true;
  uint16_t contact_x = 0;
  uint16_t contact_y = 0;
  int32_t touch_tests = 0;
  std::vector<std::array<uint8_t, 52>> reports;
  std::vector<std::array<uint8_t, 24>> pet_moves;
};

}  // namespace vaelmoor::test
