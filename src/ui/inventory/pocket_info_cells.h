#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUISlot;

// The pocket-info window's nine cells 19030-19038, drawn with the entries of the pocket the
// pocket item table shows, and the hell dungeon window's two reward cells 37915 and 37916.
// Main thread.
void RenderPocketInfoCell(CGUISlot& slot);
void RenderDungeonRewardCell(CGUISlot& slot);
// The "miniicon.spr" frame a pocket-info cell marks its item with, 0 for none.
int32_t PocketInfoMarkFrame(int32_t itemId, int32_t markKind);

}  // namespace vaelmoor
