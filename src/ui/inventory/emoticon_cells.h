#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUISlot;
class jSprite;

// The emoticon shortcut cells 14101-14107 of dialog 14000: each shows the emoticon of its
// hot key with its name and chat shortcut; a click picks it up or drops the held one there.
// Main thread.
void RenderEmoticonCell(CGUISlot& slot);
void EmoticonCellLeftClick(CGUISlot& slot);
// The frame an emoticon cell shows of a sprite of `frames` frames: the middle one.
int32_t EmoticonCellFrame(int32_t frames);

// The cells of dialog 800018 (800025-800027) only let the held item go.
void DropHeldCellLeftClick(CGUISlot& slot);

}  // namespace vaelmoor
