#pragma once

#include <cstdint>

namespace vaelmoor {

// What skill use and the hit pass ask of the feature windows' event places. Main thread.
class FeatureEventsPort {
 public:
  virtual ~FeatureEventsPort() = default;
  // The KB quiz event exists and the map is its map.
  virtual bool KbQuizMap() = 0;
};

// Without the feature windows: no event place.
class NullFeatureEventsPort final : public FeatureEventsPort {
 public:
  bool KbQuizMap() override { return false; }
};

// Not owned; null restores the null port.
void SetFeatureEventsPort(FeatureEventsPort* port);
FeatureEventsPort& GetFeatureEventsPort();

}  // namespace vaelmoor
