#pragma once

#include "field/map_objects_port.h"
#include "stage/stage_map_objects.h"

namespace vaelmoor {

// The map-object messages with the ground items: 74, 75, 77, 78 and 79 go to the item handlers
// here, every other id to the stage's own handling.
class FieldItemObjects final : public MapObjectsPort {
 public:
  bool SceneExists() override { return stage_.SceneExists(); }
  bool CashShopOpen() override { return stage_.CashShopOpen(); }
  void OnMapObjectMessage(uint32_t id, const uint8_t* record, size_t size) override;
  void KeepFusionRecord(const uint8_t* record) override { stage_.KeepFusionRecord(record); }

 private:
  StageMapObjects stage_;
};

}  // namespace vaelmoor
