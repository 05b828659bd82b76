#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The field link's connect, asked by the connection thread in the stage phase.
// Implemented by: field/
class FieldConnectPort {
 public:
  virtual ~FieldConnectPort() = default;
  // Connects the game server; non-zero on success (a failure shows its own box).
  virtual int32_t Connect(uint32_t code, uint32_t pause, const std::string& address,
                          uint16_t port) = 0;
};

// Installed until the owner installs its own: no field link (the connect fails).
class NullFieldConnectPort final : public FieldConnectPort {
 public:
  int32_t Connect(uint32_t, uint32_t, const std::string&, uint16_t) override { return 0; }
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetFieldConnectPort(FieldConnectPort* port);
FieldConnectPort& GetFieldConnectPort();

}  // namespace vaelmoor
