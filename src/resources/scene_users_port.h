#pragma once

#include <cstdint>
#include <vector>

namespace vaelmoor {

class jSpriteFrame;

// The release steps of the effect groups, in the order the resource reset runs them.
enum class ReleaseStep : int32_t {
  kAvatarParts = 1,      // groups 48 to 60 and 62 to 65
  kSecondFormParts = 2,  // groups 66 to 72
  kUnitedLists = 3,      // the scene's three united sprite lists
  kPetDecorations = 4,   // group 75
  kVaelDress = 5,        // groups 73 and 74
};

// What the scene's visible objects wear, for the release steps: a pack sprite is in use when an
// object holds a sprite with the same frame array. The scene implements it; the release steps
// call it on the main thread between frames only, never while anything draws.
// Implemented by: world/
class SceneUsersPort {
 public:
  virtual ~SceneUsersPort() = default;
  // The frame arrays that the objects counted by `step` wear from `group`. False leaves the
  // group unchanged: the player's own character does not exist or has no part for it.
  virtual bool SpritesInUse(ReleaseStep step, int32_t group,
                            std::vector<const jSpriteFrame*>& in_use) = 0;
  // The united lists belong to the scene, which clears their unused entries itself.
  virtual void ReleaseUnusedUnitedLists() = 0;
};

// Nothing is worn and there is no own character: the steps that need one change nothing, and
// the pet decorations are all unused.
class NullSceneUsersPort final : public SceneUsersPort {
 public:
  bool SpritesInUse(ReleaseStep step, int32_t /*group*/,
                    std::vector<const jSpriteFrame*>& /*in_use*/) override {
    return step == ReleaseStep::kPetDecorations;
  }
  void ReleaseUnusedUnitedLists() override {}
};

// The installed port (not owned); null restores the null implementation. Main thread.
void SetSceneUsersPort(SceneUsersPort* port);
SceneUsersPort& GetSceneUsersPort();

}  // namespace vaelmoor
