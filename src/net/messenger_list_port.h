#pragma once

#include <cstdint>

namespace vaelmoor {

// The messenger window's list (message 3803, an 11204-byte payload) for the own character
// state, which keeps the entries and shows them in the window. Implemented by the own state;
// main thread (the messenger receive path).
// Implemented by: state/
class MessengerListPort {
 public:
  virtual ~MessengerListPort() = default;
  // `record` holds `length` bytes; a shorter payload arrives zero-padded to 11204.
  virtual void OnMessengerList(const uint8_t* record, int32_t length) = 0;
};

// No own state: the list is dropped.
class NullMessengerListPort final : public MessengerListPort {
 public:
  void OnMessengerList(const uint8_t*, int32_t) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetMessengerListPort(MessengerListPort* port);
MessengerListPort& GetMessengerListPort();

}  // namespace vaelmoor
