#pragma once

#include <set>

#include "objects/costume_item_port.h"

namespace vaelmoor::test {

// Treats the item ids in `special` as special costumes. Installs itself for its lifetime.
class CostumeItemPortFake final : public CostumeItemPort {
 public:
  CostumeItemPortFake() { SetCostumeItemPort(this); }
  ~CostumeItemPortFake() override { SetCostumeItemPort(nullptr); }
  CostumeItemPortFake(const CostumeItemPortFake&) = delete;
  CostumeItemPortFake& operator=(const CostumeItemPortFake&) = delete;

  bool IsSpecialCostumeItem(int32_t itemId) override { return special.count(itemId) != 0; }

  std::set<int32_t> special;
};

}  // namespace vaelmoor::test
