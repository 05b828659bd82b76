#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace vaelmoor {

class jSprite;
class jMotionSet;
class jObject;

// The three buff bars' times and the toggled skills with the buff delete button.
struct MyStageBuffBarsData {
  // The buff bars' remaining times (index = position + 1) and the area bar's alphas.
  std::array<int32_t, 28> BuffTimes{};
  std::array<int32_t, 11> SkillBuffTimes{};
  std::array<int32_t, 32> AreaBuffAlpha{};
  uint8_t AreaBarActive = 0;
  uint8_t MonsterOverlayFlag = 0;
  uint8_t MonsterOverlayExtraFlag = 0;
  // The toggled skills: the next toggle comes from a click on the selected skill's icon; the
  // slot control set its click; the buff icon under the delete button (0 none) and the button
  // shown; its sprite, motion set and object.
  uint8_t ToggleFromClick = 0;
  uint8_t SlotClickPending = 0;
  int32_t BuffDeleteControlId = 0;
  uint8_t BuffDeleteArmed = 0;
  std::unique_ptr<jSprite> BuffDeleteSprite;
  std::unique_ptr<jMotionSet> BuffDeleteMotions;
  std::unique_ptr<jObject> BuffDeleteButton;
  // Own-state values their owner does not carry yet: the soul form as the soul-form change
  // copied it, the basic skill's on-flag mirror and the toggle bar icons' alphas (18611..18616).
  uint8_t OwnSoulFormActive = 0;
  uint8_t OwnBasicSkillOn = 0;
  std::array<int32_t, 6> OwnToggleBarAlpha{255, 255, 255, 255, 255, 255};
};

}  // namespace vaelmoor
