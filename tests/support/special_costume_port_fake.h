#pragma once

#include <set>

#include "objects/special_costume_port.h"

namespace vaelmoor::test {

// Lists the ids in `items`. Installs itself for its lifetime.
class SpecialCostumePortFake final : public SpecialCostumePort {
 public:
  SpecialCostumePortFake() { SetSpecialCostumePort(this); }
  ~SpecialCostumePortFake() override { SetSpecialCostumePort(nullptr); }
  SpecialCostumePortFake(const SpecialCostumePortFake&) = delete;
  SpecialCostumePortFake& operator=(const SpecialCostumePortFake&) = delete;

  bool IsSpecialCostumeItem(int32_t itemId) override { return items.count(itemId) != 0; }

  std::set<int32_t> items;
};

}  // namespace vaelmoor::test
