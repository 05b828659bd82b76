#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUISlot;

// The pocket-info window's nine cells 19030-19038, drawn with the entries of the pocket the
// pocket item table shows, the hell dungeon window's two reward cells 37915 and 37916 and the
// auto-hunt window's skill cells.
// Main thread.
void RenderPocketInfoCell(CGUISlot& slot);
void RenderDungeonRewardCell(CGUISlot& slot);
// The auto-hunt window's eight skill cells 30097-30104: the skill of the assistant's position,
// faded with the window, and its cool-down.
void RenderAutoHuntSkillCell(CGUISlot& slot);
// Its buttons go to the assistant's own slot rules.
void AutoHuntSkillCellClick(CGUISlot& slot);
void AutoHuntSkillCellRightClick(CGUISlot& slot);
// The "miniicon.spr" frame a pocket-info cell marks its item with, 0 for none.
int32_t PocketInfoMarkFrame(int32_t itemId, int32_t markKind);

}  // namespace vaelmoor
