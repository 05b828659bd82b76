/*
 * Marks the item cursor's slot in the inventory window with one picture by its pocket tab and a
 * blinking one on its cell. DrawLastItemCursor reads the open window, its selected tab and its
 * scroll position, and hands them to ItemMarkerDraws, which works out up to two draws without
 * touching the GUI. The cell picture appears only while the cursor's own tab is selected and its
 * slot is scrolled into view.
 */
#include "core/app_globals.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/inventory_window_ids.h"
#include "resources/sprite.h"
#include "state/my_info_state.h"
#include "state/own_display.h"

namespace vaelmoor {
namespace {

constexpr int32_t kVisibleCells = 24;
constexpr int32_t kCellColumns = 6;
constexpr int32_t kCellPitch = 37;

}  // namespace

int32_t ItemMarkerDraws(const ItemCursorState& cursor, int32_t dialogX, int32_t dialogY,
                        int32_t selectedTab, int32_t firstVisible, int32_t frameCounter,
                        ItemMarkerDraw out[2]) {
  if (cursor.mode <= 0) return 0;
  int32_t n = 0;
  out[n++] = {2, cursor.pocketTab * kCellPitch + dialogX - 24, dialogY + 232};
  if (cursor.pocketTab < 1 || selectedTab != cursor.pocketTab) return n;
  // The offset counts cells from the first visible one. Slot 15 with first visible slot 6 gives 9,
  // so row 1 and column 3, drawn at dialogX + 124 and dialogY + 291 in the first half of the
  // blink.
  const int32_t offset = cursor.slot - firstVisible;
  if (offset < 0 || offset >= kVisibleCells) return n;
  const int32_t row = offset / kCellColumns;
  const int32_t column = offset % kCellColumns;
  // Two pictures alternate every ten counts. The second starts two pixels further up and left.
  if (frameCounter % 20 < 10)
    out[n++] = {0, dialogX + column * kCellPitch + 13, dialogY + row * kCellPitch + 254};
  else
    out[n++] = {1, dialogX + column * kCellPitch + 11, dialogY + row * kCellPitch + 252};
  return n;
}

void MyInfoState::DrawLastItemCursor() {
  CGUIDialog* inventory = FindDialog(kInventoryDialogId);
  jSprite* sprite = Display().displayState.itemCursorSprite.get();
  if (inventory == nullptr || inventory->visible == 0 || sprite == nullptr ||
      sprite->frameCount <= 0)
    return;
  // -1 matches no pocket tab, so without the list or a selected bag only the tab picture is drawn.
  int32_t selected_tab = -1;
  int32_t first_visible = 0;
  if (auto* list = dynamic_cast<CGUIInvenListBox*>(inventory->GetControlById(kInventoryGrid))) {
    const uint8_t bag = list->GetSelectedBagTab();
    // The list counts bags from 0 and the cursor counts pockets from 1, hence the added one.
    if (bag != 255) selected_tab = bag + 1;
    // The list scrolls by rows of cells.
    first_visible = list->scrollBar.position * (list->columns > 0 ? list->columns : kCellColumns);
  }
  ItemMarkerDraw draws[2];
  const int32_t n =
      ItemMarkerDraws(Display().displayState.itemCursorState, inventory->x, inventory->y,
                      selected_tab, first_visible, UpdateFrameCounter, draws);
  for (int32_t i = 0; i < n; ++i) sprite->DrawFrame(draws[i].frame, draws[i].x, draws[i].y);
}

}  // namespace vaelmoor
