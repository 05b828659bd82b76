#pragma once

#include <cstdint>

namespace vaelmoor {

// What skill use and the hit pass ask of the feature windows' event places. Main thread.
// Implemented by: features/
class FeatureEventsPort {
 public:
  virtual ~FeatureEventsPort() = default;
  // The KB quiz event exists and the map is its map.
  virtual bool KbQuizMap() = 0;
  // The mini-game HUD's state words are armed (IsStateArmed): a mini-game runs.
  virtual bool MiniGameRunning() = 0;
};

// Without the feature windows: no event place, no mini-game.
class NullFeatureEventsPort final : public FeatureEventsPort {
 public:
  bool KbQuizMap() override { return false; }
  bool MiniGameRunning() override { return false; }
};

// Not owned; null restores the null port.
void SetFeatureEventsPort(FeatureEventsPort* port);
FeatureEventsPort& GetFeatureEventsPort();

}  // namespace vaelmoor
