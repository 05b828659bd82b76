#pragma once

#include <cstdint>
#include <vector>

#include "net/messenger_list_port.h"

namespace vaelmoor::test {

// Keeps the last list handed over. Installs itself while it lives.
class MessengerListPortFake final : public MessengerListPort {
 public:
  MessengerListPortFake() { SetMessengerListPort(this); }
  ~MessengerListPortFake() override { SetMessengerListPort(nullptr); }
  MessengerListPortFake(const MessengerListPortFake&) = delete;
  MessengerListPortFake& operator=(const MessengerListPortFake&) = delete;

  void OnMessengerList(const uint8_t* record, int32_t length) override {
    list.assign(record, record + length);
  }

  std::vector<uint8_t> list;
};

}  // namespace vaelmoor::test
