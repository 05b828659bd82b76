#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUISlot;

// The buff bar (dialog 18621, cells 18622-18648) and the skill-buff bar (dialog 32100, cells
// 32101-32110): icons that blink while their time runs out, and the buff bar's hover. The
// stage's buff code creates the cells and keeps their times. Main thread.

// 55 and 255 in turns of 20 units below 200, 255 from 200 on.
int32_t BuffBlinkAlpha(int32_t remaining);
uint32_t BuffBlinkColour(int32_t remaining);
// An item buff's icon colour: the blink rule on the effect timer the item runs on (an id with no
// timer blinks at 55).
uint32_t BuffItemBlinkColour(int32_t itemId);
// The skill-buff bar draws a cell only while fewer than 200 units remain.
bool SkillBuffCellShown(int32_t remaining);

// A hit rectangle: left and top inside, right and bottom outside.
struct BuffHoverRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool Contains(int32_t x, int32_t y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
};
// The hover rectangle of buff-bar cell `cellId` for the bar at (x, y): 12 to a row, 32 apart,
// growing left and up; the first column and row reach 2 pixels further.
BuffHoverRect BuffCellHoverRect(int32_t cellId, int32_t barX, int32_t barY);

// Marks the buff-bar cell `cellId` showing `buffId` as the tooltip's hovered buff when the
// mouse at (mx, my) lies in its rectangle; false, and nothing changed, when it does not.
bool MarkHoveredBuff(int32_t cellId, int32_t buffId, int32_t barX, int32_t barY, int32_t mx,
                     int32_t my);

// The cool-down sweep of an item buff: false when the cell draws none (no record, an id the bar
// never sweeps, or an item whose total the player's state does not keep).
struct BuffItemSweep {
  float total = 0.0f;
  float remaining = 0.0f;
};
bool FindBuffItemSweep(int32_t itemId, BuffItemSweep* sweep);

// The passive skill icons (dialog 18609, cells 18611-18616; later icons draw nothing): each with
// its own alpha, the selected skill's icon (content 6) bright while that skill is on.
int32_t PassiveIconAlpha(int32_t cellId);
void RenderPassiveSkillIcon(CGUISlot& slot);

void RenderBuffBarCell(CGUISlot& slot);
void RenderSkillBuffCell(CGUISlot& slot);

}  // namespace vaelmoor
