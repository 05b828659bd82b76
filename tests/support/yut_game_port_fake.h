#pragma once

// Installed while it lives; a yut game with the states the test sets, recording what the board's
// buttons did in order.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/yut_game_port.h"

namespace vaelmoor::test {

class YutGamePortFake final : public YutGamePort {
 public:
  YutGamePortFake() { SetYutGamePort(this); }
  ~YutGamePortFake() override { SetYutGamePort(nullptr); }
  YutGamePortFake(const YutGamePortFake&) = delete;
  YutGamePortFake& operator=(const YutGamePortFake&) = delete;

  int32_t State() override { return state; }
  void SetState(int32_t s) override { state = s; }
  int32_t SecondState() override { return second; }
  void SetStarted() override { calls.push_back("started"); }
  void Init() override { calls.push_back("init"); }
  void Begin(int32_t flag) override { calls.push_back("begin " + std::to_string(flag)); }

  int32_t state = 0;
  int32_t second = 0;
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
