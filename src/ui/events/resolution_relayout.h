#pragma once

namespace vaelmoor {

// Applies the current ResolutionIndex (the device and the general dialog re-layout) and then
// moves what the resolution radios' change also puts in place: the shout panel, the notice
// box, the HUD icon anchor, the faction-war board, the quest call windows, the options window,
// the quick-slot and experience bars, the event window and the main menu's sub-menus. Hidden
// windows among them keep their places. Main thread.
void RelayoutAfterResolutionChange();

}  // namespace vaelmoor
