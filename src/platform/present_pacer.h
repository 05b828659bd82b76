#pragma once

#include <cstdint>

namespace vaelmoor {

// Keeps presents at the display's refresh rate where presenting does not wait for the display
// (no vsync: Xvfb, offscreen drivers, drivers told not to wait). Presents that come back faster
// than the display can show them, most of the time, show that presenting does not wait; from
// then on each present waits for its turn, one refresh period after the previous turn, so at
// most the refresh rate's frames are presented a second and an idle frame loop sleeps instead
// of drawing frames nobody sees. Where presents wait by themselves nothing changes. Reads the
// platform clock (platform/clock.h). Main thread.
class PresentPacer {
 public:
  // refresh_hz 0 or less: the display does not tell, PlatformSettings' default applies.
  explicit PresentPacer(int32_t refresh_hz);

  // Milliseconds to wait before the next present (0 while presents need no pacing).
  uint32_t WaitBeforePresentMs() const;
  // Told right after every present.
  void Presented();

  int32_t refresh_hz() const { return refresh_hz_; }
  // True once presenting was seen not to wait for the display.
  bool pacing() const { return pacing_; }

 private:
  int32_t refresh_hz_ = 60;
  double period_ = 1.0 / 60.0;
  bool started_ = false;
  double previous_ = 0.0;  // when the previous present returned
  double due_ = 0.0;       // the next present's turn while pacing
  int32_t fast_score_ = 0;
  bool pacing_ = false;
};

}  // namespace vaelmoor
