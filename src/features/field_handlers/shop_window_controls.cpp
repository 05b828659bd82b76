/*
 * Adds and shows the controls that the private shop layouts have in common, so both kinds of shop
 * keep the same positions.
 */
#include "features/field_handlers/shop_window_controls.h"

#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_pshop.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {

void ShowShopControl(CGUIDialog& window, uint32_t id, uint8_t shown) {
  if (CGUIControl* control = window.GetControlById(id)) control->visible = shown;
}

void AddShownShopButton(CGUIDialog& window, uint32_t id, int32_t x, const char16_t* sprite) {
  // Starts as null so that a button that could not be added is told apart and skipped below.
  CGUIButton* button = nullptr;
  window.AddButton(id, x, 353, GuiSprite(sprite), 0, 0, &button);
  if (button != nullptr) button->visible = 1;
}

CGUIListBoxPShop* AddShopList(CGUIDialog& window, uint32_t id) {
  CGUIListBoxPShop* list = nullptr;
  window.AddListBoxPShop(id, 21, 64, 207, 42, 6, 0, &list);
  if (list != nullptr) list->scrollBarWidth = 16;
  return list;
}

}  // namespace vaelmoor
