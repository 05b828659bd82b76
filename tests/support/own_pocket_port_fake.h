#pragma once

#include <set>
#include <utility>
#include <vector>

#include "objects/own_pocket_port.h"

namespace vaelmoor::test {

// Holds the (pocket, item id) pairs it is given and records every question. Installs itself for
// its lifetime.
class OwnPocketPortFake final : public OwnPocketPort {
 public:
  OwnPocketPortFake() { SetOwnPocketPort(this); }
  ~OwnPocketPortFake() override { SetOwnPocketPort(nullptr); }
  OwnPocketPortFake(const OwnPocketPortFake&) = delete;
  OwnPocketPortFake& operator=(const OwnPocketPortFake&) = delete;

  bool HoldsReadyItem(int32_t pocket, int32_t itemId) override {
    asked.emplace_back(pocket, itemId);
    return held.count({pocket, itemId}) > 0;
  }

  std::set<std::pair<int32_t, int32_t>> held;
  std::vector<std::pair<int32_t, int32_t>> asked;
};

}  // namespace vaelmoor::test
