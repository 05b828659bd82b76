#pragma once

#include <string>

namespace vaelmoor {

// The numeric launch parameter text. Its owner implements it; until then the text is empty.
// Main thread.
// Implemented by: none yet (subsystem 1, app/)
class LaunchCodePort {
 public:
  virtual ~LaunchCodePort() = default;
  virtual std::string LaunchCodeText() = 0;
};

class NullLaunchCodePort final : public LaunchCodePort {
 public:
  std::string LaunchCodeText() override { return {}; }
};

// The installed port (main thread); null restores NullLaunchCodePort.
void SetLaunchCodePort(LaunchCodePort* port);
LaunchCodePort& GetLaunchCodePort();

}  // namespace vaelmoor
