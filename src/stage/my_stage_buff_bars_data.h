#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace vaelmoor {

class MyStage;
class jSprite;
class jMotionSet;
class jObject;

// The three buff bars' times and the toggled skills with the buff delete button.
struct MyStageBuffBarsData {
  // The buff bars' remaining times (index = position + 1) and the area bar's alphas.
  std::array<int32_t, 28> BuffTimes{};
  std::array<int32_t, 11> SkillBuffTimes{};
  // The durations they started with, the whole of their cool-down sweeps.
  std::array<int32_t, 28> BuffTotals{};
  std::array<int32_t, 11> SkillBuffTotals{};
  std::array<int32_t, 32> AreaBuffAlpha{};
  uint8_t AreaBarActive = 0;
  // The buff icon row's right edge as the last resolution change computed it.
  uint16_t BuffRowRight = 0;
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

void UpdateToggledSkills(MyStage& stage);
// The three icon bars.
void AddBuffIcon(MyStage& stage, int32_t id, int32_t duration);
void RemoveBuffIcon(MyStage& stage, int32_t id);
// The buff bar as the own state's handlers read it: its icon count, the id icon `index`
// shows (0 outside the bar), and the deletion of one icon control that leaves the times.
int32_t BuffIconCount(MyStage& stage);
uint32_t BuffIconAt(MyStage& stage, int32_t index);
void DeleteBuffIconControl(MyStage& stage, int32_t index);
void RelayoutBuffBar(MyStage& stage);
void AddSkillBuffIcon(MyStage& stage, int32_t id, int32_t duration);
void RemoveSkillBuffIcon(MyStage& stage, int32_t id);
void AddAreaBuffIcon(MyStage& stage, int32_t id);
void RemoveAreaBuffIcon(MyStage& stage, int32_t id);
bool IsSkillIconShown(const MyStage& stage, int32_t id);
// Toggled skills: switched off before actions that do not allow them (`all` 0 stops after
// the first), put in line with the soul form, flipped from the toggle bar or by skill id.
void SwitchOffActiveSkills(MyStage& stage, int32_t all);
// The form change's switch-off: every toggled skill the three quick-bar rows name and the
// eight of tab 10, their flag and timer cleared and their icons off both buff bars.
void SwitchOffQuickBarSkills(MyStage& stage);
void ApplySoulFormSkills(MyStage& stage, int32_t value);
void ToggleSkillFromBar(MyStage& stage, int32_t controlId);
void ToggleSkillById(MyStage& stage, int32_t skillId);
// The buff bar's delete button beside the pointer for a right press on icon `controlId`.
void ShowBuffDeleteButton(MyStage& stage, int32_t controlId, int32_t x, int32_t y);
void PlaceBuffBar(MyStage& stage);
// Cancels the buff of that skill from its icon.
void CancelBuffByIcon(MyStage& stage, int32_t skillId);

}  // namespace vaelmoor
