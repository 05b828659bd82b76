#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "resources/scene_users_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime. Answers each group with the frame arrays in `worn`; a group
// without a list is left alone (as when the own character has no part there). Records the
// groups asked for and the united-list calls.
class SceneUsersPortFake final : public SceneUsersPort {
 public:
  SceneUsersPortFake() { SetSceneUsersPort(this); }
  ~SceneUsersPortFake() override { SetSceneUsersPort(nullptr); }
  SceneUsersPortFake(const SceneUsersPortFake&) = delete;
  SceneUsersPortFake& operator=(const SceneUsersPortFake&) = delete;

  bool SpritesInUse(ReleaseStep /*step*/, int32_t group,
                    std::vector<const jSpriteFrame*>& in_use) override {
    asked.push_back(group);
    const auto found = worn.find(group);
    if (found == worn.end()) return false;
    in_use = found->second;
    return true;
  }
  void ReleaseUnusedUnitedLists() override { ++united_lists; }

  std::map<int32_t, std::vector<const jSpriteFrame*>> worn;
  std::vector<int32_t> asked;
  int united_lists = 0;
};

}  // namespace vaelmoor::test
