#pragma once

// Installed while it lives; records the cell of each offered cancel button, oldest first.

#include <cstdint>
#include <vector>

#include "gui/buff_cancel_port.h"

namespace vaelmoor::test {

class BuffCancelPortFake final : public BuffCancelPort {
 public:
  BuffCancelPortFake() { SetBuffCancelPort(this); }
  ~BuffCancelPortFake() override { SetBuffCancelPort(nullptr); }
  BuffCancelPortFake(const BuffCancelPortFake&) = delete;
  BuffCancelPortFake& operator=(const BuffCancelPortFake&) = delete;

  void ShowBuffCancelButton(uint32_t controlId, int32_t, int32_t) override {
    offered.push_back(controlId);
  }

  std::vector<uint32_t> offered;
};

}  // namespace vaelmoor::test
