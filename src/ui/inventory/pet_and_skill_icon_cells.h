#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUISlot;

// The mouse rules of the pet window's item cell 18511 (a held pet item is put on the pet, or the
// cell's item is picked up), of the skill icon cells 18611-18618 (the right button flips the
// skill on the bar) and of the HUD's card cell 18013 (the card album takes both buttons, but on
// the monster-whisper maps and while the refine window is open). Main thread.
void PetItemCellLeftClick(CGUISlot& slot);
void SkillIconCellRightClick(CGUISlot& slot);
void CardAlbumCellButton(CGUISlot& slot, uint32_t message, uint64_t wParam, int64_t lParam);

}  // namespace vaelmoor
