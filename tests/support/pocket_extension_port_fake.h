#pragma once

#include <cstdint>
#include <map>

#include "state/pocket_extension_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers each pocket's extension count from its map (0 when
// absent).
class PocketExtensionPortFake final : public PocketExtensionPort {
 public:
  PocketExtensionPortFake() { SetPocketExtensionPort(this); }
  ~PocketExtensionPortFake() override { SetPocketExtensionPort(nullptr); }
  PocketExtensionPortFake(const PocketExtensionPortFake&) = delete;
  PocketExtensionPortFake& operator=(const PocketExtensionPortFake&) = delete;

  int32_t ExtensionCount(int32_t pocket) override {
    const auto it = counts.find(pocket);
    return it == counts.end() ? 0 : it->second;
  }

  std::map<int32_t, int32_t> counts;
};

}  // namespace vaelmoor::test
