#pragma once

namespace vaelmoor {

class CGUISlot;

// The HUD's card cell 18013: the icon of the album's equipped card and the album's key label,
// or the closed-cell picture when no key uses the card.
void RenderCardAlbumCell(CGUISlot& slot);

}  // namespace vaelmoor
