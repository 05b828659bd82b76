#pragma once

#include "objects/event_costume_port.h"

namespace vaelmoor {

// The wedding costume step of the other-player equipment look.
class StageEventCostume final : public EventCostumePort {
 public:
  void ApplyEventCostume(jObject_Player& player) override;
};

}  // namespace vaelmoor
