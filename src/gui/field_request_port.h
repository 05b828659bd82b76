#pragma once

#include <cstdint>

namespace vaelmoor {

// The field connection's send path for the few requests the toolkit's buttons make. The buffer
// of SendFieldMessage is a whole field message built by its layout (12-byte header first); the
// send path fills the serial. Implemented by the field-server protocol; main thread.
// Implemented by: field/
class FieldRequestPort {
 public:
  virtual ~FieldRequestPort() = default;
  virtual void SendFieldMessage(const uint8_t* data, int32_t length) = 0;
  // The cross-server war window request 0x0317: `open` 1 asks for the first window, 0 for the
  // second. The field protocol builds it.
  virtual void SendChaosWarWindowRequest(uint32_t open) = 0;
};

// Installed until the owner installs its own: nothing sent.
class NullFieldRequestPort final : public FieldRequestPort {
 public:
  void SendFieldMessage(const uint8_t*, int32_t) override {}
  void SendChaosWarWindowRequest(uint32_t) override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetFieldRequestPort(FieldRequestPort* port);
FieldRequestPort& GetFieldRequestPort();

}  // namespace vaelmoor
