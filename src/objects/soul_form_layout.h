#pragma once

#include <cstdint>

namespace vaelmoor {

// The character window's side panel: open, still sliding, the link page chosen (0: the
// soul-warrior page), and another character's information shown in the window. The page tabs'
// handlers know the first three as CharWindowNarrowLayout, CharWindowLayoutDirty and
// CharWindowLinkPageShown, the stage's slide as SoulPageShown, SoulPageSliding and
// SoulPageFullShow. Main thread.
struct CharSidePanel {
  uint8_t open = 0;
  uint8_t sliding = 0;
  uint8_t linkPage = 0;
  uint8_t viewingOther = 0;
};

extern CharSidePanel g_CharSidePanel;

// The inventory (11000), the character window (10000) and the soul window (18029) in or out of
// soul form; windows not built are skipped.
void ApplySoulFormLayout(uint8_t on);
// Out of soul form with the side panel laid out closed, as a new session starts; the panel's
// flags are the caller's.
void ResetSoulFormLayout();
// The side panel's soul-warrior page and its link page; nothing without a local player or while
// the open panel still slides.
void RefreshSoulCharPage();
void ShowRarodaLinkCharPage();
// The side panel's chosen page: the link page when chosen, else the soul-warrior page.
void ApplyCharSidePage();
// One frame of the side panel's slide, while it slides: its tab five pixels at a time, the page
// tabs 90 pixels to the tab's right; the chosen page is laid out once the panel is open.
void SlideSoulPage();

}  // namespace vaelmoor
