#include "platform/present_pacer.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "platform/platform_settings.h"

namespace vaelmoor {
namespace {

// A present that returns sooner than nine tenths of a refresh period after the previous one came
// faster than the display refreshes (a waiting present's return varies by less). Each such present
// counts up, every other one down (a waiting present can return early while the driver's queue
// fills, or after a frame that took long); this many more fast presents than slow ones mean that
// presenting does not wait.
constexpr int32_t kFastPresentsToPace = 30;

}  // namespace

PresentPacer::PresentPacer(int32_t refresh_hz)
    : refresh_hz_(refresh_hz > 0 ? refresh_hz
                                 : std::max(GetPlatformSettings().default_refresh_hz, 1)),
      period_(1.0 / refresh_hz_) {}

uint32_t PresentPacer::WaitBeforePresentMs() const {
  if (!pacing_) return 0;
  const double remaining = due_ - PerformanceSeconds();
  if (remaining <= 0.0) return 0;
  // Never more than one period, whatever the clock did.
  const double ms = std::ceil(std::min(remaining, period_) * 1000.0);
  return static_cast<uint32_t>(ms);
}

void PresentPacer::Presented() {
  const double now = PerformanceSeconds();
  if (started_ && !pacing_) {
    if (now - previous_ < period_ * 0.9) {
      if (++fast_score_ >= kFastPresentsToPace) {
        pacing_ = true;
        due_ = now;
      }
    } else if (fast_score_ > 0) {
      --fast_score_;
    }
  }
  started_ = true;
  previous_ = now;
  // The next turn is one period after this one; a present later than its turn (a long frame)
  // starts the turns again from now, so no burst of presents follows it.
  if (pacing_) due_ = std::max(due_ + period_, now);
}

}  // namespace vaelmoor
