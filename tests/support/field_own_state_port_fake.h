#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "field/field_own_state_port.h"

namespace vaelmoor::test {

// Answers with the values set; StartItemRequest sets the flag and records the timers given,
// StartCooldown stores the group's start and records (group, start, duration).
class FieldOwnStatePortFake : public FieldOwnStatePort {
 public:
  struct Cooldown {
    int32_t group;
    uint32_t start;
    int32_t duration;
  };

  bool IsBusy() override { return busy; }
  bool ItemRequestPending() override { return request_pending; }
  void StartItemRequest(int32_t timer) override {
    request_pending = true;
    request_timers.push_back(timer);
  }
  int32_t ItemUseCounter() override { return use_counter; }
  uint32_t CooldownStart(int32_t group) override {
    const auto it = cooldown_starts.find(group);
    return it == cooldown_starts.end() ? 0u : it->second;
  }
  void StartCooldown(int32_t group, uint32_t start, int32_t duration) override {
    cooldown_starts[group] = start;
    cooldowns.push_back({group, start, duration});
  }
  bool CheckItemKind47Use(int32_t slot) override {
    kind47_slots.push_back(slot);
    return kind47_allowed;
  }
  int32_t PetId() override { return pet_id; }
  bool StatusFlag() override { return status_flag; }
  bool HoldsStatusItem() override { return holds_status_item; }
  int32_t StatusValue() override { return status_value; }
  bool IsInIdList(int32_t id) override {
    for (const int32_t listed : id_list)
      if (listed == id) return true;
    return false;
  }
  bool AnnounceItem(int32_t id) override {
    announced.push_back(id);
    return announce_result;
  }

  bool busy = false;
  bool request_pending = false;
  std::vector<int32_t> request_timers;
  int32_t use_counter = 0;
  std::map<int32_t, uint32_t> cooldown_starts;
  std::vector<Cooldown> cooldowns;
  bool kind47_allowed = true;
  std::vector<int32_t> kind47_slots;
  int32_t pet_id = 0;
  bool status_flag = false;
  bool holds_status_item = false;
  int32_t status_value = 1;
  std::vector<int32_t> id_list;
  std::vector<int32_t> announced;
  bool announce_result = true;
};

}  // namespace vaelmoor::test
