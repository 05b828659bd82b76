#pragma once

#include <cstdint>
#include <memory>

#include "field/shout_stage_port.h"

namespace vaelmoor {

class jMotionSet;
class jObject;
class jObject_Player;
class jSprite;

// What each shout replaces: the sender's avatar preview (ShoutAvatar) and the panel's item
// object (ShoutItemObject) with the item's sprite and motions it shows. Main thread.
struct ShoutPanelObjects {
  ShoutPanelObjects();
  ~ShoutPanelObjects();
  ShoutPanelObjects(ShoutPanelObjects&&) noexcept;
  ShoutPanelObjects& operator=(ShoutPanelObjects&&) noexcept;

  std::unique_ptr<jObject_Player> ShoutAvatar;
  std::unique_ptr<jObject> ShoutItemObject;
  std::unique_ptr<jSprite> ShoutItemSprite;
  std::unique_ptr<jMotionSet> ShoutItemMotions;
};

ShoutPanelObjects& GetShoutPanelObjects();
// Releases the objects (the stage's reset).
void ResetShoutPanelObjects();

// The stage's side of a shout: the theme-77 flag, the avatar preview and the panel's item
// object.
class StageShout final : public ShoutStagePort {
 public:
  bool Theme77Flag() override;
  void ShowShoutAvatar(const ShoutAvatarLook& look) override;
  bool PrepareShoutItemObject() override;
  void SetShoutItemShown(uint8_t shown) override;
};

}  // namespace vaelmoor
