#pragma once

#include <cstdint>

namespace vaelmoor {

// Where the player is, asked by the lookups that depend on the current map. Implemented by the
// stage; main thread. The null implementation answers theme 0 and stage 0.
// Implemented by: stage/
class MapLocationPort {
 public:
  virtual ~MapLocationPort() = default;
  // The theme and stage numbers of the map the player is on.
  virtual int32_t CurrentTheme() = 0;
  virtual int32_t CurrentStage() = 0;
};

class NullMapLocationPort final : public MapLocationPort {
 public:
  int32_t CurrentTheme() override { return 0; }
  int32_t CurrentStage() override { return 0; }
};

// The installed port (the owner keeps it alive while installed); null restores the null one.
void SetMapLocationPort(MapLocationPort* port);
MapLocationPort& GetMapLocationPort();

// The installed port's answers.
int32_t CurrentTheme();
int32_t CurrentStage();

}  // namespace vaelmoor
