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
// The auction sell dialog's item cell 70721: a sellable item (refusals are boxes and let the
// held item go) goes in at once when single; a stack opens the count box beside the cell and
// stays held until the count is confirmed.
void AuctionSellCellLeftClick(CGUISlot& slot);
// The CW_ATT donation window's cells 71992-72001: only a fully charged pocket-2 item with its
// progress record (boxes 1060086 and 1060087 otherwise); the held item goes in every case.
void DonationCellLeftClick(CGUISlot& slot);

}  // namespace vaelmoor
