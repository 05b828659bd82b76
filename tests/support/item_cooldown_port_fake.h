#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "field/item_cooldown_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; records the groups started (group, seconds), and a started
// group runs until `running` is cleared.
class ItemCooldownPortFake final : public ItemCooldownPort {
 public:
  ItemCooldownPortFake() { SetItemCooldownPort(this); }
  ~ItemCooldownPortFake() override { SetItemCooldownPort(nullptr); }
  ItemCooldownPortFake(const ItemCooldownPortFake&) = delete;
  ItemCooldownPortFake& operator=(const ItemCooldownPortFake&) = delete;

  bool CooldownRunning(int32_t group) override { return running.count(group) != 0; }
  void StartCooldown(int32_t group, int32_t seconds) override {
    running.insert(group);
    started.push_back({group, seconds});
  }

  std::set<int32_t> running;
  std::vector<std::pair<int32_t, int32_t>> started;
};

}  // namespace vaelmoor::test
