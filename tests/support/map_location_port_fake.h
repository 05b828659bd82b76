#pragma once

#include <cstdint>

#include "tables/map_location_port.h"

namespace vaelmoor::test {

// A map location the test moves; installed for the fake's lifetime.
class MapLocationPortFake final : public MapLocationPort {
 public:
  MapLocationPortFake() { SetMapLocationPort(this); }
  ~MapLocationPortFake() override { SetMapLocationPort(nullptr); }
  MapLocationPortFake(const MapLocationPortFake&) = delete;
  MapLocationPortFake& operator=(const MapLocationPortFake&) = delete;

  int32_t CurrentTheme() override { return theme; }
  int32_t CurrentStage() override { return stage; }

  int32_t theme = 0;
  int32_t stage = 0;
};

}  // namespace vaelmoor::test
