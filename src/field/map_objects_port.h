#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// What the monster, item and stage-object messages ask of the stage (MyStage) and the scene.
// Implemented by the stage's owner; main thread, inside a receive step.
// Implemented by: stage/
class MapObjectsPort {
 public:
  virtual ~MapObjectsPort() = default;
  // Whether the scene object (jProject) exists.
  virtual bool SceneExists() = 0;
  // Whether the cash shop is open.
  virtual bool CashShopOpen() = 0;
  // The stage's handler of message `id` with the local record (`size` bytes): monsters (56,
  // 63, 66, 67), items (74, 75, 77, 78, 79), the pet fusion (92) and stage messages (97, 99).
  virtual void OnMapObjectMessage(uint32_t id, const uint8_t* record, size_t size) = 0;
  // The cash shop keeps the own pet fusion's 192-byte record.
  virtual void KeepFusionRecord(const uint8_t* record) = 0;
};

// Installed until the owner installs its own: no scene, the shop closed,
// nothing handled or kept.
class NullMapObjectsPort final : public MapObjectsPort {
 public:
  bool SceneExists() override { return false; }
  bool CashShopOpen() override { return false; }
  void OnMapObjectMessage(uint32_t, const uint8_t*, size_t) override {}
  void KeepFusionRecord(const uint8_t*) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetMapObjectsPort(MapObjectsPort* port);
MapObjectsPort& GetMapObjectsPort();

}  // namespace vaelmoor
