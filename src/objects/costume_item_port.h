#pragma once

#include <cstdint>

namespace vaelmoor {

// Which costume items spin when worn. The stage update implements it; without it the null twin
// knows none. Main thread.
class CostumeItemPort {
 public:
  virtual ~CostumeItemPort() = default;
  virtual bool IsSpecialCostumeItem(int32_t itemId) = 0;
};

class NullCostumeItemPort final : public CostumeItemPort {
 public:
  bool IsSpecialCostumeItem(int32_t) override { return false; }
};

// The installed port (main thread); null restores NullCostumeItemPort. Not owned.
void SetCostumeItemPort(CostumeItemPort* port);
CostumeItemPort& GetCostumeItemPort();

}  // namespace vaelmoor
