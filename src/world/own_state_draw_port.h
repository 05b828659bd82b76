#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The floating gain number of the own state: its value, screen-independent position and the
// frames it has left. The draw pass moves it up.
struct FloatingGain {
  int32_t value = 0;
  float x = 0.0f;
  float y = 0.0f;
  int32_t framesLeft = 0;
};

// The own state's values the scene draw pass reads. Implemented by the own state; main thread.
class OwnStateDrawPort {
 public:
  virtual ~OwnStateDrawPort() = default;
  // Updates left of the timed event, 0 when none runs.
  virtual int32_t EventTimerFrames() = 0;
  // The timed event's label (narrow text from the field server), empty when none.
  virtual std::string EventTimerText() = 0;
  // The floating gain number, null when there is none.
  virtual FloatingGain* FloatingGainNumber() = 0;
};

// No own state: no timer, no gain number.
class NullOwnStateDrawPort final : public OwnStateDrawPort {
 public:
  int32_t EventTimerFrames() override { return 0; }
  std::string EventTimerText() override { return {}; }
  FloatingGain* FloatingGainNumber() override { return nullptr; }
};

// The installed port (not owned); null restores the null one. Main thread.
void SetOwnStateDrawPort(OwnStateDrawPort* port);
OwnStateDrawPort& GetOwnStateDrawPort();

}  // namespace vaelmoor
