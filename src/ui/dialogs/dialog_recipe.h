#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIDialog;
class CGUIListBoxMCol;
class jSprite;

// The steps every dialog block shares, for the blocks written after the first ones: the start
// (the event callback, the id, the background and the size of one of its frames), a place, the
// close button, the hiding and sizing of a control just made, and the end (refresh, then the
// dialog goes on top of the manager's windows). Main thread, inside the game dialogs' build.
void BeginDialog(CGUIDialog& d, uint32_t id, jSprite* background, int32_t frame = 0);
void PlaceDialog(CGUIDialog& d, int32_t x, int32_t y);
// Button `id` ("btn_CloseDialog.spr") 30 pixels left of the background's right edge.
void AddCloseButton(CGUIDialog& d, uint32_t id = 1, int32_t y = 7);
void HideControl(CGUIDialog& d, uint32_t id, uint32_t type);
void ResizeControl(CGUIDialog& d, uint32_t id, uint32_t type, int32_t w, int32_t h);
// A static without a sprite, given its width (and its height when above 0) and its text (none
// when null).
void AddTextStatic(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
                   const char16_t* text);
void FinishDialog(CGUIDialog& d);
// The end for a window built again over its life (the cash shop's): refreshed, and listed in the
// manager only the first time, so a later build fills the same entry.
void FinishDialogOnce(CGUIDialog& d);
// The settings every shop's offers list gets: a 16-pixel scroll bar added to its width, a border,
// margin 8 and inset 2; then its rectangles follow.
void SetShopListLook(CGUIListBoxMCol& list);

}  // namespace vaelmoor
