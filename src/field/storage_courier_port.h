#pragma once

#include <cstdint>

namespace vaelmoor {

// The storage courier the stage creates on entry: its doll brings the icon that opens the cash
// storage. The stage updates, draws and hands left presses to it; the field handlers give it the
// storage list and restart it; the storage's windows suspend its click. Main thread.
// Implemented by: features/
class StorageCourierPort {
 public:
  virtual ~StorageCourierPort() = default;
  // (Re)creates the courier with its item kind and its doll kind.
  virtual void Create(int32_t item_kind, int32_t doll_kind) = 0;
  virtual void Release() = 0;
  virtual bool Exists() = 0;
  virtual void Update() = 0;
  virtual void DrawWorld() = 0;
  virtual void DrawOverlay() = 0;
  // The display's vertical offset while it is shown with a positive count, else 0.
  virtual int32_t DisplayOffset() = 0;
  virtual void OnLButtonDown(uint32_t message, uint32_t wparam, uint32_t lparam, int32_t x,
                             int32_t y) = 0;
  // The storage list of message 0x01CC (1092 bytes), kept while a courier exists.
  virtual void OnEntryList(const uint8_t* record) = 0;
  // Plays the delivery again after a storage operation.
  virtual void Restart() = 0;
  // Closing the storage window: the icon waits five seconds before it opens it again.
  virtual void SuspendClick() = 0;
  // The storage may open here and now; shows the refusal otherwise.
  virtual bool CanOpen() = 0;
  // The inventory's storage button: opens the storage when a courier exists, the check passes,
  // the storage is hidden, the courier is ready or has no entries and no auto-hunt runs.
  virtual void OpenFromInventory() = 0;
};

// No courier: nothing exists, nothing is drawn, the storage stays closed.
class NullStorageCourierPort final : public StorageCourierPort {
 public:
  void Create(int32_t, int32_t) override {}
  void Release() override {}
  bool Exists() override { return false; }
  void Update() override {}
  void DrawWorld() override {}
  void DrawOverlay() override {}
  int32_t DisplayOffset() override { return 0; }
  void OnLButtonDown(uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
  void OnEntryList(const uint8_t*) override {}
  void Restart() override {}
  void SuspendClick() override {}
  bool CanOpen() override { return false; }
  void OpenFromInventory() override {}
};

// Not owned; null restores the null port.
void SetStorageCourierPort(StorageCourierPort* port);
StorageCourierPort& GetStorageCourierPort();

}  // namespace vaelmoor
