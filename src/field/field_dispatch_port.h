#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// Field and relay messages whose handling belongs to later subsystems. Each handler copies
// what it reads into its own record. Main thread, inside a receive step.
// Implemented by: skills/
class FieldDispatchPort {
 public:
  virtual ~FieldDispatchPort() = default;
  // A field message: its id, the whole message and the bytes of it that are readable.
  virtual void FieldCase(uint32_t id, const uint8_t* message, size_t available) = 0;
  // A relay handler by the name the relay table gives it ("MyStage::OnPeerPlayerMove"), with
  // the local copy of the message and its length.
  virtual void RelayHandler(const char* handler, const uint8_t* record, int32_t size) = 0;
  // The stage's answer to a peer's PlayerSync (its own PlayerMoveTo and pets to that peer).
  virtual void AnswerPeerSync(int32_t sender) = 0;
};

// Installed until the owner installs its own: nothing is handled, nothing answered.
class NullFieldDispatchPort final : public FieldDispatchPort {
 public:
  void FieldCase(uint32_t, const uint8_t*, size_t) override {}
  void RelayHandler(const char*, const uint8_t*, int32_t) override {}
  void AnswerPeerSync(int32_t) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetFieldDispatchPort(FieldDispatchPort* port);
FieldDispatchPort& GetFieldDispatchPort();

}  // namespace vaelmoor
