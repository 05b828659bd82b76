/*
 * Serves as the user port while it lives, answering the own name from one field and other names
 * from a map keyed by id.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "state/messenger_user_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers the names it holds.
class MessengerUserPortFake final : public MessengerUserPort {
 public:
  MessengerUserPortFake() { SetMessengerUserPort(this); }
  ~MessengerUserPortFake() override { SetMessengerUserPort(nullptr); }
  MessengerUserPortFake(const MessengerUserPortFake&) = delete;
  MessengerUserPortFake& operator=(const MessengerUserPortFake&) = delete;

  std::string OwnUserName() override { return own; }
  // Uses find rather than indexing so that asking for an unknown id gives an empty string without
  // adding an entry.
  std::string UserName(uint32_t id) override {
    const auto it = users.find(id);
    return it != users.end() ? it->second : std::string();
  }

  std::string own;
  std::map<uint32_t, std::string> users;
};

}  // namespace vaelmoor::test
