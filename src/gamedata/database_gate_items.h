#pragma once

#include "gamedata/gate_item_port.h"

namespace vaelmoor {

// The item gates' records from the loaded item file: a section-6 record's kind and grade, and
// the database's throw-away rule. Main thread.
class DatabaseGateItems final : public GateItemPort {
 public:
  std::optional<BuffItemInfo> BuffItem(int32_t item_id) override;
  int32_t CheckItemUse(int32_t item_id) override;
};

}  // namespace vaelmoor
