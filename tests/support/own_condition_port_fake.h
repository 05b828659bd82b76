#pragma once

// A recording OwnConditionPort for tests: installed while it lives.

#include <cstdint>

#include "world/own_condition_port.h"

namespace vaelmoor::test {

class FakeOwnConditionPort : public OwnConditionPort {
 public:
  FakeOwnConditionPort() { SetOwnConditionPort(this); }
  ~FakeOwnConditionPort() override { SetOwnConditionPort(nullptr); }
  FakeOwnConditionPort(const FakeOwnConditionPort&) = delete;
  FakeOwnConditionPort& operator=(const FakeOwnConditionPort&) = delete;

  int32_t OwnConditionValue() override { return condition; }

  int32_t condition = 0;
};

}  // namespace vaelmoor::test
