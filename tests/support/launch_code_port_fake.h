#pragma once

#include <string>

#include "gamedata/launch_code_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime and answers the launch code text it holds.
class LaunchCodePortFake final : public LaunchCodePort {
 public:
  LaunchCodePortFake() { SetLaunchCodePort(this); }
  ~LaunchCodePortFake() override { SetLaunchCodePort(nullptr); }
  LaunchCodePortFake(const LaunchCodePortFake&) = delete;
  LaunchCodePortFake& operator=(const LaunchCodePortFake&) = delete;

  std::string LaunchCodeText() override { return code; }

  std::string code;
};

}  // namespace vaelmoor::test
