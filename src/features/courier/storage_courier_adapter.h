#pragma once

#include <memory>

#include "features/courier/storage_courier.h"
#include "field/storage_courier_port.h"

namespace vaelmoor {

// The stage's one storage courier behind its port: made by the stage's create step, deleted by
// its leave paths; the field handlers and the storage window reach the same object.
class StorageCourierAdapter final : public StorageCourierPort {
 public:
  void Create(int32_t item_kind, int32_t doll_kind) override;
  void Release() override { courier_.reset(); }
  bool Exists() override { return courier_ != nullptr; }
  void Update() override;
  void DrawWorld() override;
  void DrawOverlay() override;
  // Waits for: the courier's vertical offset that shifts the helper marker while its icon is
  // in use with entries; the marker's step names it, the courier's fields hold none.
  int32_t DisplayOffset() override { return 0; }
  void OnLButtonDown(uint32_t message, uint32_t wparam, uint32_t lparam, int32_t x,
                     int32_t y) override;
  void OnEntryList(const uint8_t* record) override;
  void Restart() override;
  void SuspendClick() override;
  // The check runs without a courier too (the inventory's storage button asks it).
  bool CanOpen() override;
  void OpenFromInventory() override;

  StorageCourier* Courier() { return courier_.get(); }

 private:
  std::unique_ptr<StorageCourier> courier_;
};

}  // namespace vaelmoor
