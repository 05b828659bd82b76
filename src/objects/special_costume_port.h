#pragma once

#include <cstdint>

namespace vaelmoor {

// The stage update's list of special costume items, whose mantles spin. The stage implements it;
// without it the null twin lists none, so no mantle spins. Main thread.
// Implemented by: stage/
class SpecialCostumePort {
 public:
  virtual ~SpecialCostumePort() = default;
  virtual bool IsSpecialCostumeItem(int32_t itemId) = 0;
};

class NullSpecialCostumePort final : public SpecialCostumePort {
 public:
  bool IsSpecialCostumeItem(int32_t) override { return false; }
};

// The installed port (main thread); null restores NullSpecialCostumePort. Not owned.
void SetSpecialCostumePort(SpecialCostumePort* port);
SpecialCostumePort& GetSpecialCostumePort();

}  // namespace vaelmoor
