/*
 * Holds the shared steps of a dialog's build. BeginDialog comes first, since it sets the sprite
 * and size that later steps read; controls are then added and adjusted by id and type, and
 * FinishDialog refreshes the window and lists it. The adjusting helpers do nothing when the
 * control is not found.
 */
#include "ui/dialogs/dialog_recipe.h"

#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "ui/dialogs/dialog_callback.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {

void BeginDialog(CGUIDialog& d, uint32_t id, jSprite* background, int32_t frame) {
  d.callback = &OnGUIEvent;
  d.id = id;
  d.sprite = background;
  d.frameIndex = frame;
  d.width = GuiFrameWidth(background, frame);
  d.height = GuiFrameHeight(background, frame);
}

void PlaceDialog(CGUIDialog& d, int32_t x, int32_t y) {
  d.x = x;
  d.y = y;
  d.UpdateRect();
}

void AddCloseButton(CGUIDialog& d, uint32_t id, int32_t y) {
  // Measured from frame 0 of the sprite and not from d.width, so widening the dialog does not move
  // the button. BeginDialog must have set the sprite.
  d.AddButton(id, GuiFrameWidth(d.sprite, 0) - 30, y, GuiSprite(u"btn_CloseDialog.spr"), 0, 1,
              nullptr);
}

void HideControl(CGUIDialog& d, uint32_t id, uint32_t type) {
  if (CGUIControl* c = d.GetControl(id, type)) c->visible = 0;
}

void ResizeControl(CGUIDialog& d, uint32_t id, uint32_t type, int32_t w, int32_t h) {
  if (CGUIControl* c = d.GetControl(id, type)) c->SetSize(w, h);
}

void AddTextStatic(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
                   const char16_t* text) {
  CGUIStatic* s = nullptr;
  if (!d.AddStatic(id, x, y, nullptr, 0, 1, &s) || s == nullptr) return;
  if (text != nullptr) s->SetTextNoResize(text);
  // Set after the text, so the given width is the one that stands.
  s->width = w;
  if (h > 0) s->height = h;
}

void FinishDialog(CGUIDialog& d) {
  d.Refresh();
  GUIManager.dialogList.Add(&d);
}

// Looks the dialog up by address, so a rebuilt window keeps its single entry and its place in the
// list.
void FinishDialogOnce(CGUIDialog& d) {
  if (GUIManager.dialogList.IndexOf(&d) >= 0)
    d.Refresh();
  else
    FinishDialog(d);
}

void SetShopListLook(CGUIListBoxMCol& list) {
  list.scrollBarWidth = 16;
  // Adds to the present width, so call this once per list: a second call would widen it by another
  // 16.
  list.width += 16;
  list.border = 1;
  list.margin = 8;
  list.inset = 2;
  list.UpdateRects();
}

}  // namespace vaelmoor
