#pragma once

#include "resources/scene_users_port.h"

namespace vaelmoor {

// What the scene's characters, equipment NPCs, pets and spirits wear, for the resource release
// steps; and the release of the scene's united sprite lists. Main thread, between frames.
class SceneUsers final : public SceneUsersPort {
 public:
  bool SpritesInUse(ReleaseStep step, int32_t group,
                    std::vector<const jSpriteFrame*>& in_use) override;
  void ReleaseUnusedUnitedLists() override;
};

}  // namespace vaelmoor
