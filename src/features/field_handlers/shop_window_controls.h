#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIDialog;
class CGUIListBoxPShop;

// The private shop window's (15000) controls, shared by its two builders: the own shop's and the
// second shop list's.

// Shows or hides the window's control `id` when it exists.
void ShowShopControl(CGUIDialog& window, uint32_t id, uint8_t shown);
// A shown button of the bottom row (y 353) at `x`, drawn with `sprite`.
void AddShownShopButton(CGUIDialog& window, uint32_t id, int32_t x, const char16_t* sprite);
// The goods list at (21, 64): six rows of 207 x 42 with the 16-pixel list setting; null when it
// could not be added.
CGUIListBoxPShop* AddShopList(CGUIDialog& window, uint32_t id);

}  // namespace vaelmoor
