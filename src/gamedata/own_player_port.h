#pragma once

#include <cstdint>
#include <optional>

namespace vaelmoor {

// The own player object, for the dialog rules. Its owner implements it; until then there is
// no own player object. Main thread.
// Implemented by: world/
class OwnPlayerPort {
 public:
  virtual ~OwnPlayerPort() = default;
  // The object's mode byte; nullopt while the object does not exist.
  virtual std::optional<uint8_t> OwnPlayerMode() = 0;
};

class NullOwnPlayerPort final : public OwnPlayerPort {
 public:
  std::optional<uint8_t> OwnPlayerMode() override { return std::nullopt; }
};

// The installed port (main thread); null restores NullOwnPlayerPort.
void SetOwnPlayerPort(OwnPlayerPort* port);
OwnPlayerPort& GetOwnPlayerPort();

}  // namespace vaelmoor
