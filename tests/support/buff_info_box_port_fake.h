/*
 * Registers itself as the current port when built and puts null back when destroyed, so
 * coordinates passed to DrawBuffInfo between those points collect in draws as (x, y) pairs, oldest
 * first.
 */
#pragma once

// A recording BuffInfoBoxPort for tests: installed while it lives.

#include <cstdint>
#include <utility>
#include <vector>

#include "charselect/buff_info_box_port.h"

namespace vaelmoor::test {

class BuffInfoBoxPortFake : public BuffInfoBoxPort {
 public:
  BuffInfoBoxPortFake() { SetBuffInfoBoxPort(this); }
  ~BuffInfoBoxPortFake() override { SetBuffInfoBoxPort(nullptr); }
  BuffInfoBoxPortFake(const BuffInfoBoxPortFake&) = delete;
  BuffInfoBoxPortFake& operator=(const BuffInfoBoxPortFake&) = delete;

  void DrawBuffInfo(int32_t x, int32_t y) override { draws.emplace_back(x, y); }

  std::vector<std::pair<int32_t, int32_t>> draws;
};

}  // namespace vaelmoor::test
