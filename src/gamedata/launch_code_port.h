#pragma once

#include <string>

namespace vaelmoor {

// The numeric launch parameter text (the launch line's partner code). Main thread.
// Implemented by: app/
class LaunchCodePort {
 public:
  virtual ~LaunchCodePort() = default;
  virtual std::string LaunchCodeText() = 0;
};

// Without a launch line: no code.
class NullLaunchCodePort final : public LaunchCodePort {
 public:
  std::string LaunchCodeText() override { return {}; }
};

// The installed port (main thread); null restores NullLaunchCodePort.
void SetLaunchCodePort(LaunchCodePort* port);
LaunchCodePort& GetLaunchCodePort();

}  // namespace vaelmoor
