#pragma once

namespace vaelmoor {

class CGUISlot;

// The key configuration window's cells (60006-60191): actions picked from the palettes,
// dropped on keys, moved between keys and unbound with the right button. Main thread.
void KeyConfigLeftClick(CGUISlot& slot);
void KeyConfigRightClick(CGUISlot& slot);

}  // namespace vaelmoor
