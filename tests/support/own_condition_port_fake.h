#pragma once

// A recording OwnConditionPort for tests: installed while it lives.

#include <cstdint>

#include "world/own_condition_port.h"

namespace vaelmoor::test {

class OwnConditionPortFake : public OwnConditionPort {
 public:
  OwnConditionPortFake() { SetOwnConditionPort(this); }
  ~OwnConditionPortFake() override { SetOwnConditionPort(nullptr); }
  OwnConditionPortFake(const OwnConditionPortFake&) = delete;
  OwnConditionPortFake& operator=(const OwnConditionPortFake&) = delete;

  int32_t OwnConditionValue() override { return condition; }

  int32_t condition = 0;
};

}  // namespace vaelmoor::test
