/*
 * Requests are told apart by the method's own name, stored as text in one list in the order they
 * arrive. Nothing is answered or acted on, so a test compares that list with the expected
 * sequence. Destruction passes null to the port setter.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/events/item_slot_request_port.h"

namespace vaelmoor::test {

// Records the item slot windows' requests by name. Installs itself while it lives.
class ItemSlotRequestPortFake final : public ItemSlotRequestPort {
 public:
  ItemSlotRequestPortFake() { SetItemSlotRequestPort(this); }
  ~ItemSlotRequestPortFake() override { SetItemSlotRequestPort(nullptr); }
  ItemSlotRequestPortFake(const ItemSlotRequestPortFake&) = delete;
  ItemSlotRequestPortFake& operator=(const ItemSlotRequestPortFake&) = delete;

  void OnOptionCheckButton70213() override { calls.emplace_back("OnOptionCheckButton70213"); }
  void OnOptionRequest70205() override { calls.emplace_back("OnOptionRequest70205"); }
  void OnOptionRequest70215() override { calls.emplace_back("OnOptionRequest70215"); }

  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
