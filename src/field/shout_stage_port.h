#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vaelmoor {

// The sender of a shout as its avatar preview shows it.
struct ShoutAvatarLook {
  int32_t avatarPart = 0;
  std::u16string name;
  std::array<int32_t, 12> equipment{};
};

// The stage's side of a shout (message 251): its theme-77 flag, the avatar preview
// (ShoutAvatar) and the panel's item object (ShoutItemObject). Main thread, inside a receive
// step.
// Implemented by: stage/
class ShoutStagePort {
 public:
  virtual ~ShoutStagePort() = default;
  // Set while the player is on a theme-77 map: no panel.
  virtual bool Theme77Flag() = 0;
  // Replaces ShoutAvatar by a new player object with this look.
  virtual void ShowShoutAvatar(const ShoutAvatarLook& look) = 0;
  // Loads "ShoutItem.spr" and "ShoutItem.mot" and, when both exist, replaces ShoutItemObject;
  // true when a ShoutItemObject exists afterwards.
  virtual bool PrepareShoutItemObject() = 0;
  // ShoutItemObject's second show byte (1 shows the attached item).
  virtual void SetShoutItemShown(uint8_t shown) = 0;
};

// Without a stage: not on theme 77, no avatar and no item object.
class NullShoutStagePort final : public ShoutStagePort {
 public:
  bool Theme77Flag() override { return false; }
  void ShowShoutAvatar(const ShoutAvatarLook&) override {}
  bool PrepareShoutItemObject() override { return false; }
  void SetShoutItemShown(uint8_t) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetShoutStagePort(ShoutStagePort* port);
ShoutStagePort& GetShoutStagePort();

}  // namespace vaelmoor
