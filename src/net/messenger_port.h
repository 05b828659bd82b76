#pragma once

#include <cstdint>

namespace vaelmoor {

// The messenger dispatcher and the messenger state it owns. Dispatch runs on the main thread
// (receive step); the others on the thread that connects, resets or closes the link. The
// dispatched ids' handlers are the messenger link's own (CMessengerServer members), so each
// becomes a direct call of the dispatcher when it is built.
// Implemented by: ui/
class MessengerPort {
 public:
  virtual ~MessengerPort() = default;
  // One message: its id, the payload (id first) and its length.
  virtual void Dispatch(uint16_t id, const uint8_t* payload, int32_t length) = 0;
  virtual void ConnectFailed() = 0;
  // The link was reset (connect, disconnect): the messenger state starts over.
  virtual void ResetState() = 0;
  // The socket was closed by the server: guild-war notice and state (before the link
  // disconnects).
  virtual void LinkClosed() = 0;
};

// Installed until the owner installs its own: nothing dispatched, nothing reset or noticed.
class NullMessengerPort final : public MessengerPort {
 public:
  void Dispatch(uint16_t, const uint8_t*, int32_t) override {}
  void ConnectFailed() override {}
  void ResetState() override {}
  void LinkClosed() override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetMessengerPort(MessengerPort* port);
MessengerPort& GetMessengerPort();

}  // namespace vaelmoor
