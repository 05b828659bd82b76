/*
 * A single flag is the whole behaviour: the test flips busy between calls, and the next question
 * to the port gets the new value.
 */
#pragma once

// Installed while it lives; answers `busy`.

#include "gui/item_operation_port.h"

namespace vaelmoor::test {

class ItemOperationPortFake final : public ItemOperationPort {
 public:
  ItemOperationPortFake() { SetItemOperationPort(this); }
  ~ItemOperationPortFake() override { SetItemOperationPort(nullptr); }
  ItemOperationPortFake(const ItemOperationPortFake&) = delete;
  ItemOperationPortFake& operator=(const ItemOperationPortFake&) = delete;

  bool ItemOperationBusy() const override { return busy; }

  bool busy = false;
};

}  // namespace vaelmoor::test
