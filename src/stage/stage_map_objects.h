#pragma once

#include "field/map_objects_port.h"

namespace vaelmoor {

// The map-object messages the stage handles so far: the look change (92).
class StageMapObjects final : public MapObjectsPort {
 public:
  bool SceneExists() override;
  bool CashShopOpen() override;
  void OnMapObjectMessage(uint32_t id, const uint8_t* record, size_t size) override;
  void KeepFusionRecord(const uint8_t*) override;
};

}  // namespace vaelmoor
