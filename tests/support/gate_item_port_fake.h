#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include "gamedata/gate_item_port.h"
#include "gamedata/item_gates.h"

namespace vaelmoor::test {

// Item records as set by the test; installs itself while it lives.
class GateItemPortFake : public GateItemPort {
 public:
  GateItemPortFake() { SetGateItemPort(this); }
  ~GateItemPortFake() override { SetGateItemPort(nullptr); }
  GateItemPortFake(const GateItemPortFake&) = delete;
  GateItemPortFake& operator=(const GateItemPortFake&) = delete;

  std::optional<BuffItemInfo> BuffItem(int32_t item_id) override {
    const auto it = buff_items.find(item_id);
    if (it == buff_items.end()) return std::nullopt;
    return it->second;
  }
  int32_t CheckItemUse(int32_t item_id) override { return kept_items.count(item_id) ? 1 : 0; }

  std::map<int32_t, BuffItemInfo> buff_items;
  // Ids that may not be thrown away.
  std::set<int32_t> kept_items;
};

}  // namespace vaelmoor::test
