/*
 * The constructor registers the object as the messenger request port and the destructor registers
 * null, so requests sent through the port in between land in the two public vectors in call order.
 */
#pragma once

// Installed while it lives; records the messenger requests the lists asked for.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "gui/messenger_request_port.h"

namespace vaelmoor::test {

class MessengerRequestPortFake final : public MessengerRequestPort {
 public:
  MessengerRequestPortFake() { SetMessengerRequestPort(this); }
  ~MessengerRequestPortFake() override { SetMessengerRequestPort(nullptr); }
  // A copy would share the registration, and its destructor would clear the port while the first
  // object still lives.
  MessengerRequestPortFake(const MessengerRequestPortFake&) = delete;
  MessengerRequestPortFake& operator=(const MessengerRequestPortFake&) = delete;

  void RequestCharacterInfo(const std::u16string& name) override { infoRequests.push_back(name); }
  void OpenLetter(uint32_t key, uint32_t box) override { letters.emplace_back(key, box); }

  std::vector<std::u16string> infoRequests;
  std::vector<std::pair<uint32_t, uint32_t>> letters;
};

}  // namespace vaelmoor::test
