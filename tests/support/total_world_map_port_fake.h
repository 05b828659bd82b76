#pragma once

#include "stage/total_world_map_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; counts the whole-world map's draws.
class TotalWorldMapPortFake final : public TotalWorldMapPort {
 public:
  TotalWorldMapPortFake() { SetTotalWorldMapPort(this); }
  ~TotalWorldMapPortFake() override { SetTotalWorldMapPort(nullptr); }
  TotalWorldMapPortFake(const TotalWorldMapPortFake&) = delete;
  TotalWorldMapPortFake& operator=(const TotalWorldMapPortFake&) = delete;

  void DrawTotalWorldMap() override { ++draws; }

  int draws = 0;
};

}  // namespace vaelmoor::test
