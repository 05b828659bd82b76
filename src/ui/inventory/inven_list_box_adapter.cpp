/*
 * Connects the GUI's inventory list box port to the inventory code by passing drawing and mouse
 * messages on unchanged, keeping no state of its own.
 */
#include "ui/inventory/inven_list_box_adapter.h"

#include "ui/inventory/inven_list_box_drawing.h"
#include "ui/inventory/inven_list_box_mouse.h"

namespace vaelmoor {

void InvenListBoxAdapter::Render(CGUIInvenListBox& list) {
  RenderInvenListBox(list);
}

bool InvenListBoxAdapter::HandleMouse(CGUIInvenListBox& list, uint32_t message, int32_t x,
                                      int32_t y, uint64_t wParam, int64_t lParam) {
  return HandleInvenListBoxMouse(list, message, x, y, wParam, lParam);
}

}  // namespace vaelmoor
