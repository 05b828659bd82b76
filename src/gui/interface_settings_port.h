#pragma once

#include <cstdint>

namespace vaelmoor {

// The interface settings file, written at the end of dialog 19400's caption drag and of the chat
// resize. Main thread.
// Implemented by: ui/
class InterfaceSettingsPort {
 public:
  virtual ~InterfaceSettingsPort() = default;
  virtual void SaveInterfaceSettings() = 0;
};

// Installed until the owner installs its own: nothing written.
class NullInterfaceSettingsPort final : public InterfaceSettingsPort {
 public:
  void SaveInterfaceSettings() override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetInterfaceSettingsPort(InterfaceSettingsPort* port);
InterfaceSettingsPort& GetInterfaceSettingsPort();

}  // namespace vaelmoor
