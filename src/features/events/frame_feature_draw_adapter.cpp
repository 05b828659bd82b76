#include "features/events/frame_feature_draw_adapter.h"

#include "features/events/boss_gauge.h"

namespace vaelmoor {

void FrameFeatureDrawAdapter::DrawMiniGameGauge(int32_t x, int32_t y) {
  GetBossGauge().Draw(x, y);
}

}  // namespace vaelmoor
