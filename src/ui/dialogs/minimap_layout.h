#pragma once

namespace vaelmoor {

// The minimap's two size buttons. Its size mode is its background frame (0 small, 1 medium,
// 2 large); a mode's size is that frame's image. Each press re-lays out the minimap's controls
// and moves the HUD icon strip's right end, the quest call window (or its closed tab) and the
// quest time window with it. A frame the background does not hold keeps the current size.
// Main thread.

// One size down (28002): the medium layout from the large one, else the small layout.
void LayoutMinimapDialog();
// One size up (28001), up to the large layout; nothing while a warp to the themes 1351 to 1355
// waits or on theme 100's stages 1 to 4, a notice while a warp to theme 33 waits.
void OnMinimapEnlargeButton();
// The map change's layouts: the compact one (the small layout, after the medium geometry when
// the minimap was large) and the full one (the medium layout). Only the minimap is re-laid out.
void TakeMinimapCompactLayout();
void TakeMinimapFullLayout();

}  // namespace vaelmoor
