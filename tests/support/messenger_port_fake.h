#pragma once

#include <cstdint>
#include <vector>

#include "net/messenger_port.h"

namespace vaelmoor::test {

// Records the messages dispatched and counts the other calls.
class MessengerPortFake : public MessengerPort {
 public:
  void Dispatch(uint16_t id, const uint8_t* payload, int32_t length) override {
    ids.push_back(id);
    payloads.emplace_back(payload, payload + length);
  }
  void ConnectFailed() override { ++connect_failures; }
  void ResetState() override { ++resets; }
  void LinkClosed() override { ++closes; }

  std::vector<uint16_t> ids;
  std::vector<std::vector<uint8_t>> payloads;
  int connect_failures = 0;
  int resets = 0;
  int closes = 0;
};

}  // namespace vaelmoor::test
