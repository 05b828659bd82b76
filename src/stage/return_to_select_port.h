#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The stage's return handler (MyStage::OnReturnToCharSelectReply) that the return to character
// selection hands its success reply to: it resets the stage, closes the field and messenger
// connections and goes back to the character list. Main thread, inside a field handler.
// Implemented by: features/
class ReturnToSelectPort {
 public:
  virtual ~ReturnToSelectPort() = default;
  // The 16-byte reply: the field header of message 201, then u32 1 for success.
  virtual void OnReturnToCharSelectReply(const uint8_t* message, size_t size) = 0;
};

// No return handler yet: the reply is only written to the client log.
class NullReturnToSelectPort final : public ReturnToSelectPort {
 public:
  void OnReturnToCharSelectReply(const uint8_t* message, size_t size) override;
};

// Not owned; null restores the null port.
void SetReturnToSelectPort(ReturnToSelectPort* port);
ReturnToSelectPort& GetReturnToSelectPort();

}  // namespace vaelmoor
