#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The messenger's user list as the war state names its two sides: the user name (client code
// page, as the messenger keeps it) of the own user and of a user id, empty when unknown.
// Implemented by the messenger; main thread.
// Implemented by: none yet (subsystem 6, net/)
class MessengerUserPort {
 public:
  virtual ~MessengerUserPort() = default;
  virtual std::string OwnUserName() = 0;
  virtual std::string UserName(uint32_t userId) = 0;
};

// No messenger: no names.
class NullMessengerUserPort final : public MessengerUserPort {
 public:
  std::string OwnUserName() override { return {}; }
  std::string UserName(uint32_t /*userId*/) override { return {}; }
};

// Null restores the null implementation; the port is not owned.
void SetMessengerUserPort(MessengerUserPort* port);
MessengerUserPort& GetMessengerUserPort();

}  // namespace vaelmoor
