/*
 * Forwards the objects' box tests to the world's free functions, handing the scene pointer on even
 * when it is null.
 */
#include "world/scene_frame_box_hits.h"

#include "world/object_hit_tests.h"
#include "world/scene_project.h"

namespace vaelmoor {

bool SceneFrameBoxHits::TestFrameBoxHit(const jObject& attacker, const jObject& target) {
  // The qualified name reaches the free function; unqualified, the lookup would stop at this
  // member.
  return vaelmoor::TestFrameBoxHit(g_pProject, &attacker, &target);
}

int32_t SceneFrameBoxHits::TestMoveBlock(const jObject& blocker, const jObject& mover,
                                         int32_t& push, float dx) {
  // dx fills both of the last two parameters.
  return vaelmoor::TestMoveBlock(g_pProject, &blocker, &mover, 2, 1, push, dx, dx);
}

int32_t SceneFrameBoxHits::TestBoxContact(const jObject& blocker, const jObject& mover,
                                          int32_t& overlap, float widenLeft, float widenRight) {
  return TestBoxOverlapDepth(g_pProject, &blocker, &mover, true, overlap, widenLeft, widenRight);
}

}  // namespace vaelmoor
