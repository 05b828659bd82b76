/*
 * Keeps the own character's vitals in plain fields that the code under test both reads and writes
 * through the port. Setters store directly into the fields the getters return, so a test can
 * preset a value, run the code and read the result from the same field. Only the latest value
 * survives, as no history of writes is kept.
 */
#pragma once

#include <array>
#include <map>

#include "objects/own_vitals_port.h"

namespace vaelmoor::test {

// An own state with the gauges, first skill list and learned skills set here; records the
// condition copy. Installs itself for its lifetime.
class OwnVitalsPortFake final : public OwnVitalsPort {
 public:
  // Adding an id with the map's index operator gives level 1 and flag 0, so a test only sets what
  // differs.
  struct Learned {
    int32_t level = 1;
    uint8_t flag = 0;
  };

  OwnVitalsPortFake() { SetOwnVitalsPort(this); }
  ~OwnVitalsPortFake() override { SetOwnVitalsPort(nullptr); }
  OwnVitalsPortFake(const OwnVitalsPortFake&) = delete;
  OwnVitalsPortFake& operator=(const OwnVitalsPortFake&) = delete;

  bool HasOwnState() override { return has_state; }
  int32_t HitPoints() override { return hp; }
  // Stores the value as given, with no clamp to max_hp or zero, so a test sees exactly what the
  // caller computed.
  void SetHitPoints(int32_t value) override { hp = value; }
  int32_t MaxHitPoints() override { return max_hp; }
  int32_t Mana() override { return mana; }
  void SetMana(int32_t value) override { mana = value; }
  // Indexes 0 to 9 succeed even where the test set nothing, giving id 0 and level 0. Outside that
  // range neither output is written.
  bool FirstListSkill(int32_t index, int32_t* id, int32_t* level) override {
    if (index < 0 || index >= 10) return false;
    *id = first_list[static_cast<size_t>(index)].first;
    *level = first_list[static_cast<size_t>(index)].second;
    return true;
  }
  // An unknown skill gives -1, which keeps it apart from a stored level of 0; the flag query below
  // answers 0 for both an unknown skill and a clear flag.
  int32_t LearnedSkillLevel(int32_t id) override {
    const auto it = learned.find(id);
    return it == learned.end() ? -1 : it->second.level;
  }
  uint8_t LearnedSkillFlag(int32_t id) override {
    const auto it = learned.find(id);
    return it == learned.end() ? 0 : it->second.flag;
  }
  uint16_t HitWord() override { return hit_word; }
  int32_t RollAttackDamage() override { return attack_roll; }
  int32_t ConditionValue() override { return condition_value; }
  void SetConditionValue(int32_t value) override { condition_value = value; }
  void SetCondition(uint8_t kind, int16_t frames) override {
    condition_kind = kind;
    condition_frames = frames;
  }
  int32_t EquippedPetItemId() override { return pet_item_id; }
  uint8_t OwnElement() override { return element; }
  uint8_t OwnElementLevel() override { return element_level; }

  bool has_state = true;
  int32_t hp = 1000;
  int32_t max_hp = 1000;
  int32_t mana = 100;
  std::array<std::pair<int32_t, int32_t>, 10> first_list{};
  std::map<int32_t, Learned> learned;
  uint16_t hit_word = 0;
  int32_t attack_roll = 0;
  int32_t condition_value = 0;
  uint8_t condition_kind = 0;
  int16_t condition_frames = 0;
  int32_t pet_item_id = 0;
  uint8_t element = 0;
  uint8_t element_level = 0;
};

}  // namespace vaelmoor::test
