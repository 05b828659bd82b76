#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "field/map_objects_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers with the values set and records every record
// handed to the stage and every fusion record kept.
class MapObjectsPortFake final : public MapObjectsPort {
 public:
  struct Handled {
    uint32_t id;
    std::vector<uint8_t> record;
  };

  MapObjectsPortFake() { SetMapObjectsPort(this); }
  ~MapObjectsPortFake() override { SetMapObjectsPort(nullptr); }
  MapObjectsPortFake(const MapObjectsPortFake&) = delete;
  MapObjectsPortFake& operator=(const MapObjectsPortFake&) = delete;

  bool SceneExists() override { return scene; }
  bool CashShopOpen() override { return cash_shop_open; }
  void OnMapObjectMessage(uint32_t id, const uint8_t* record, size_t size) override {
    handled.push_back({id, std::vector<uint8_t>(record, record + size)});
  }
  void KeepFusionRecord(const uint8_t* record) override { kept.emplace_back(record, record + 192); }
  std::vector<uint32_t> HandledIds() const {
    std::vector<uint32_t> ids;
    for (const Handled& h : handled) ids.push_back(h.id);
    return ids;
  }

  bool scene = true;
  bool cash_shop_open = false;
  std::vector<Handled> handled;
  std::vector<std::vector<uint8_t>> kept;
};

}  // namespace vaelmoor::test
