#pragma once

namespace vaelmoor {

class CGUISlot;

// Feature windows' cells that take the held item by a left click. Main thread.

// The monster-whisper window's token cell 70661: only the token 8980118 from pocket 4; any other
// held item gets notice 1074251 and is let go.
void WhisperTokenCellLeftClick(CGUISlot& slot);
// The look-change window's source cell 70933: a pocket-1 item that may be traded and has a look
// group (field 18); its candidate looks (same group, another look than the one it wears, up to
// the first of a level above 185) fill list 70931.
void LookChangeSourceCellLeftClick(CGUISlot& slot);

}  // namespace vaelmoor
