#pragma once

#include <cstdint>

namespace vaelmoor {

// How many extensions the inventory has bought for a pocket. Implemented by the inventory;
// main thread.
// Implemented by: ui/
class PocketExtensionPort {
 public:
  virtual ~PocketExtensionPort() = default;
  virtual int32_t ExtensionCount(int32_t pocket) = 0;
};

// No inventory yet: no extensions.
class NullPocketExtensionPort final : public PocketExtensionPort {
 public:
  int32_t ExtensionCount(int32_t /*pocket*/) override { return 0; }
};

// Null restores the null implementation; the port is not owned.
void SetPocketExtensionPort(PocketExtensionPort* port);
PocketExtensionPort& GetPocketExtensionPort();

}  // namespace vaelmoor
