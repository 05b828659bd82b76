#pragma once

namespace vaelmoor {

// What a box on the main thread serves while it waits, besides the window messages it handles:
// the links' timed sends of the frame loop (the field keep-alive and the periodic status), which
// would otherwise stop for as long as the box is up and let the servers' idle bounds end the
// client. Main thread, once per turn of the box's wait.
// Implemented by: app/
class MessageBoxWaitPort {
 public:
  virtual ~MessageBoxWaitPort() = default;
  virtual void ServeLinksWhileBoxWaits() = 0;
};

// No links to serve: the box only handles the window messages.
class NullMessageBoxWaitPort : public MessageBoxWaitPort {
 public:
  void ServeLinksWhileBoxWaits() override {}
};

// Not owned; null puts the null port back.
void SetMessageBoxWaitPort(MessageBoxWaitPort* port);
MessageBoxWaitPort& GetMessageBoxWaitPort();

}  // namespace vaelmoor
