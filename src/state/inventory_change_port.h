#pragma once

namespace vaelmoor {

// What the own state tells the features when a pocket's list arrives: the seance card album
// refreshes its exchange window after an exchange request. Main thread.
// Implemented by: features/
class InventoryChangePort {
 public:
  virtual ~InventoryChangePort() = default;
  virtual void OnInventoryChanged() = 0;
};

// No features yet: nothing follows the change.
class NullInventoryChangePort final : public InventoryChangePort {
 public:
  void OnInventoryChanged() override {}
};

// Not owned; null restores the null port.
void SetInventoryChangePort(InventoryChangePort* port);
InventoryChangePort& GetInventoryChangePort();

}  // namespace vaelmoor
