#pragma once

#include <cstdint>
#include <vector>

#include "field/field_own_state_port.h"

namespace vaelmoor::test {

// Answers with the values set; StartItemRequest sets the flag and records the timers given.
class FieldOwnStatePortFake : public FieldOwnStatePort {
 public:
  bool IsBusy() override { return busy; }
  bool ItemRequestPending() override { return request_pending; }
  void StartItemRequest(int32_t timer) override {
    request_pending = true;
    request_timers.push_back(timer);
  }

  bool busy = false;
  bool request_pending = false;
  std::vector<int32_t> request_timers;
};

}  // namespace vaelmoor::test
