#pragma once

#include "stage/inventory_preview_port.h"

namespace vaelmoor::test {

// Hands out the two figures it is given (none by default). Installs itself while it lives.
class InventoryPreviewPortFake final : public InventoryPreviewPort {
 public:
  InventoryPreviewPortFake() { SetInventoryPreviewPort(this); }
  ~InventoryPreviewPortFake() override { SetInventoryPreviewPort(nullptr); }
  InventoryPreviewPortFake(const InventoryPreviewPortFake&) = delete;
  InventoryPreviewPortFake& operator=(const InventoryPreviewPortFake&) = delete;

  jObject_Player* CharacterWindowAvatar() override { return window; }
  jObject_Player* CharacterWindowSoulAvatar() override { return soul; }

  jObject_Player* window = nullptr;
  jObject_Player* soul = nullptr;
};

}  // namespace vaelmoor::test
