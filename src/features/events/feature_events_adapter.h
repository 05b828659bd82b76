#pragma once

#include "skills/feature_events_port.h"

namespace vaelmoor {

// The event places skill use and the hit pass ask about: the keyboard battle's map so far.
class FeatureEventsAdapter final : public FeatureEventsPort {
 public:
  // The keyboard battle exists and the current map is its map.
  bool KbQuizMap() override;
  // The mini-game HUD's state words are armed.
  bool MiniGameRunning() override;
};

}  // namespace vaelmoor
