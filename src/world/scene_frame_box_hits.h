#pragma once

#include "objects/frame_box_hit_port.h"

namespace vaelmoor {

// The frame-box test of the world scene (g_pProject); no overlap without a scene. Main thread.
class SceneFrameBoxHits final : public FrameBoxHitPort {
 public:
  bool TestFrameBoxHit(const jObject& attacker, const jObject& target) override;
  int32_t TestMoveBlock(const jObject& blocker, const jObject& mover, int32_t& push,
                        float dx) override;
  int32_t TestBoxContact(const jObject& blocker, const jObject& mover, int32_t& overlap,
                         float widenLeft, float widenRight) override;
};

}  // namespace vaelmoor
