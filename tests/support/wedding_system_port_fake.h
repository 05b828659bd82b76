#pragma once

#include "ui/wedding_system_port.h"

namespace vaelmoor::test {

// Answers the wedding state it holds (none while `exists` is false). Installs itself while it
// lives.
class WeddingSystemPortFake final : public WeddingSystemPort {
 public:
  WeddingSystemPortFake() { SetWeddingSystemPort(this); }
  ~WeddingSystemPortFake() override { SetWeddingSystemPort(nullptr); }
  WeddingSystemPortFake(const WeddingSystemPortFake&) = delete;
  WeddingSystemPortFake& operator=(const WeddingSystemPortFake&) = delete;

  const WeddingSystemView* WeddingState() override { return exists ? &state : nullptr; }

  bool exists = true;
  WeddingSystemView state;
};

}  // namespace vaelmoor::test
