#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The messenger requests the toolkit's lists send: the character information of a listed name
// (3114) and the opening of a letter row (3910). Implemented by the network layer; main thread.
// Implemented by: net/
class MessengerRequestPort {
 public:
  virtual ~MessengerRequestPort() = default;
  // Asks for the character information of `name` and marks the answer as awaited.
  virtual void RequestCharacterInfo(const std::u16string& name) = 0;
  // Opens the letter with `key` from its box (0 received, 0x100 the second list).
  virtual void OpenLetter(uint32_t key, uint32_t box) = 0;
};

// Installed until the network layer installs its own: nothing is sent.
class NullMessengerRequestPort final : public MessengerRequestPort {
 public:
  void RequestCharacterInfo(const std::u16string&) override {}
  void OpenLetter(uint32_t, uint32_t) override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetMessengerRequestPort(MessengerRequestPort* port);
MessengerRequestPort& GetMessengerRequestPort();

}  // namespace vaelmoor
