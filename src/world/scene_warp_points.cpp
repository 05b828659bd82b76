/*
 * Keeps a copy of the scene's warp areas and compares it with the scene on each request,
 * rebuilding only on a difference.
 */
#include "world/scene_warp_points.h"

#include <algorithm>

#include "world/scene_project.h"

namespace vaelmoor {

void SceneWarpPoints::Refresh() {
  if (g_pProject == nullptr) {
    points_.clear();
    return;
  }
  const std::vector<WarpRecord>& warps = g_pProject->warps;
  // Bounded both ways: with 3 records, a count of 5 gives 3 and a count of -1 gives 0.
  const size_t count =
      std::min(warps.size(), static_cast<size_t>(std::max(0, g_pProject->warpCount)));
  bool same = points_.size() == count;
  for (size_t i = 0; same && i < count; ++i) {
    const Rect& a = points_[i];
    const Rect& b = warps[i].area;
    same = a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
  // Returning here leaves the array untouched, so pointers handed out earlier stay valid.
  if (same) return;
  points_.clear();
  for (size_t i = 0; i < count; ++i) points_.push_back(warps[i].area);
}

const WarpPoint* SceneWarpPoints::WarpPoints() {
  if (g_pProject == nullptr) return nullptr;
  Refresh();
  return points_.data();
}

int32_t SceneWarpPoints::WarpPointCount() {
  Refresh();
  return static_cast<int32_t>(points_.size());
}

}  // namespace vaelmoor
