#pragma once

#include <cstdint>

namespace vaelmoor {

// The client version the login request carries. Connection or main thread.
// Implemented by: app/
class ClientVersionPort {
 public:
  virtual ~ClientVersionPort() = default;
  // The first line of ".\\DATA\\common.dat" as a number (0 when missing).
  virtual int32_t VersionFromFile() = 0;
};

// Installed until the owner installs its own: version 0.
class NullClientVersionPort final : public ClientVersionPort {
 public:
  int32_t VersionFromFile() override { return 0; }
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetClientVersionPort(ClientVersionPort* port);
ClientVersionPort& GetClientVersionPort();

}  // namespace vaelmoor
