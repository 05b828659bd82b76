/*
 * Declares the stage's answers to the map-location port, with no fields.
 */
#pragma once

#include "tables/map_location_port.h"

namespace vaelmoor {

class StageMapLocation final : public MapLocationPort {
 public:
  int32_t CurrentTheme() override;
  int32_t CurrentStage() override;
};

}  // namespace vaelmoor
