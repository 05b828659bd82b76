#pragma once

#include <cstdint>
#include <optional>

namespace vaelmoor {

struct BuffItemInfo;

// The item records the gates read. Implemented by the item tables' owner; main thread.
// Implemented by: gamedata/
class GateItemPort {
 public:
  virtual ~GateItemPort() = default;
  // The section-6 record of an item id; nullopt when there is none.
  virtual std::optional<BuffItemInfo> BuffItem(int32_t item_id) = 0;
  // ItemDatabase::CheckItemUse (1: may not be thrown away).
  virtual int32_t CheckItemUse(int32_t item_id) = 0;
};

// No section-6 records; CheckItemUse asks the global item database.
class NullGateItemPort : public GateItemPort {
 public:
  std::optional<BuffItemInfo> BuffItem(int32_t item_id) override;
  int32_t CheckItemUse(int32_t item_id) override;
};

// Not owned; null puts the null port back.
void SetGateItemPort(GateItemPort* port);
GateItemPort& GetGateItemPort();

}  // namespace vaelmoor
