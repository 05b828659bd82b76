/*
 * Turns the requests made of the storage courier into a list of short strings, in call order, that
 * a test can compare directly. Creating and releasing also flip the flag that the existence query
 * returns, so code that checks before acting sees a consistent courier.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field/storage_courier_port.h"

namespace vaelmoor::test {

// Records what the stage asks of the storage courier; installs itself while it lives.
class StorageCourierPortFake : public StorageCourierPort {
 public:
  StorageCourierPortFake() { SetStorageCourierPort(this); }
  ~StorageCourierPortFake() override { SetStorageCourierPort(nullptr); }
  void Create(int32_t first, int32_t second) override {
    // Create(3, 7) is logged as "create 3 7".
    calls.push_back("create " + std::to_string(first) + " " + std::to_string(second));
    exists = true;
  }
  void Release() override {
    calls.push_back("release");
    exists = false;
  }
  // The three queries, this one, DisplayOffset and CanOpen, add no entry, so polling them does not
  // disturb the expected list.
  bool Exists() override { return exists; }
  void DrawWorld() override { calls.push_back("draw world"); }
  void DrawOverlay() override { calls.push_back("draw overlay"); }
  int32_t DisplayOffset() override { return offset; }
  void OnLButtonDown(uint32_t, uint32_t, uint32_t, int32_t x, int32_t y) override {
    // Only the position is logged; the three leading arguments are dropped.
    calls.push_back("press " + std::to_string(x) + " " + std::to_string(y));
  }
  void Update() override { calls.push_back("update"); }
  void OnEntryList(const uint8_t*) override { calls.push_back("entry list"); }
  void Restart() override { calls.push_back("restart"); }
  void SuspendClick() override { calls.push_back("suspend"); }
  bool CanOpen() override { return can_open; }
  void OpenFromInventory() override { calls.push_back("open from inventory"); }
  bool can_open = true;
  bool exists = false;
  int32_t offset = 0;
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
