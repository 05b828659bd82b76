/*
 * Gives item cells and the item grid their geometry and state, and leaves their drawing and mouse
 * handling to two ports. The grid derives its areas, scroll bar and page size from its screen
 * rectangle in UpdateRects; scroll position and column count then tell which item is shown first.
 */
#include "gui/gui_minor_controls.h"

#include <algorithm>

#include "core/code_page_fonts.h"
#include "gui/auction_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "gui/inventory_window_ids.h"
#include "gui/window_input_port.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/virtual_keys.h"
#include "platform/window_messages.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"

namespace vaelmoor {

void CGUISlot::SetContent(int32_t contentId, int32_t sourceList, int32_t sourceIndex) {
  ContentId = contentId;
  SourceList = sourceList;
  SourceIndex = sourceIndex;
}

void CGUISlot::SetContentEx(int32_t contentId, int32_t sourceList, int32_t sourceIndex,
                            int32_t amount) {
  // The setters build on one another, and a shorter one leaves the later fields alone: SetContent
  // keeps the old Amount and Marked, so clearing a cell with it does not reset those two.
  SetContent(contentId, sourceList, sourceIndex);
  Amount = amount;
}

void CGUISlot::SetContentExFlag(int32_t contentId, int32_t sourceList, int32_t sourceIndex,
                                int32_t amount, uint8_t marked) {
  SetContentEx(contentId, sourceList, sourceIndex, amount);
  Marked = marked;
}

bool CGUISlot::ContainsPoint(int32_t px, int32_t py) const {
  return PtInRect(rcScreen, px, py);
}

bool CGUISlot::HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                           int64_t lParam) {
  // Returning false whatever the port did leaves the message open to further handling; the grid
  // below passes on its port's answer instead.
  GetSlotControlPort().HandleMouse(*this, message, px, py, wParam, lParam);
  return false;
}

void CGUISlot::Render() {
  GetSlotControlPort().Render(*this);
}

bool CGUIInvenListBox::HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                                   int64_t lParam) {
  return GetInvenListBoxPort().HandleMouse(*this, message, px, py, wParam, lParam);
}

void CGUIInvenListBox::Render() {
  GetInvenListBoxPort().Render(*this);
}

void CGUIInvenListBox::UpdateRects() {
  // The base call comes first, because everything below is measured from rcScreen.
  CGUIControl::UpdateRects();
  hitArea = rcScreen;
  InflateRect(hitArea, -border, -border);
  itemArea = hitArea;
  // The bar stands just outside the grid, its left edge on the grid's right edge.
  scrollBar.SetLocation(rcScreen.right, rcScreen.top);
  scrollBar.SetSize(scrollBarWidth, height);
  scrollBar.UpdateRects();
  // Guards the division while no cell height is set. With a height of 156, a cut of 4 and cells of
  // 32, the page is 160 / 32 = 5 rows. The position is capped before the thumb is placed from it.
  if (cellHeight > 0) {
    scrollBar.pageSize = (heightCut + height) / cellHeight;
    scrollBar.Cap();
    scrollBar.UpdateThumbRect();
  }
}

bool CGUIInvenListBox::OnInit() {
  return dialog != nullptr && dialog->InitControl(&scrollBar);
}

uint8_t CGUIInvenListBox::GetSelectedBagTab() const {
  if (dialog == nullptr || (dialog->id != kInventoryDialogId && dialog->id != kAuctionSellDialogId))
    return 255;
  // Relies on the five tab ids being consecutive.
  for (uint8_t tab = 0; tab < 5; ++tab)
    if (CGUIRadioButton* radio = dialog->GetRadioButton(kInventoryPocket1Tab + tab);
        radio != nullptr && radio->checked)
      return tab;
  return 255;
}

int32_t CGUIInvenListBox::GetFirstVisibleIndex() const {
  if (scrollBar.position * cellHeight < cellHeight) return 0;
  // The scroll position counts rows: position 3 with 6 columns starts at item 18.
  return scrollBar.position * columns;
}

int8_t CGUIInvenListBox::GetPocketExtension(int32_t index) const {
  if (index < 0 || index > 7) return -1;
  return static_cast<int8_t>(pocketExtension[index] & 0xFF);
}

void CGUIInvenListBox::SetPocketExtension(int32_t index, int32_t count) {
  if (index < 0 || index >= kPocketCount) return;
  // A count of 12 is stored as 8, and -1 as 0.
  pocketExtension[index] = std::clamp(count, 0, kMaxExtension);
}

}  // namespace vaelmoor
