#pragma once

#include <cstdint>

namespace vaelmoor {

// What the items ask of the own character's inventory: whether a pocket holds a record of an
// item id whose flag byte (offset 38 of the record) is 0. The own character state implements it;
// the null twin finds nothing. Main thread.
// Implemented by: state/
class OwnPocketPort {
 public:
  virtual ~OwnPocketPort() = default;
  virtual bool HoldsReadyItem(int32_t pocket, int32_t itemId) = 0;
};

class NullOwnPocketPort final : public OwnPocketPort {
 public:
  bool HoldsReadyItem(int32_t, int32_t) override { return false; }
};

// The installed port (main thread); null restores NullOwnPocketPort. Not owned.
void SetOwnPocketPort(OwnPocketPort* port);
OwnPocketPort& GetOwnPocketPort();

}  // namespace vaelmoor
