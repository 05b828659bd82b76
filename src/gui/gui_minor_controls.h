#pragma once

// Controls whose behaviour comes with the dialogs that use them (slots, combo boxes, sliders,
// edit boxes, the other list classes). The toolkit gives them their type codes, the members its
// factories and routing touch, and the base behaviour; their owners extend them. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/gui_button.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_box_base.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_list_control.h"
#include "gui/gui_scroll_bar.h"
#include "gui/gui_slider.h"
#include "gui/inven_list_box_port.h"
#include "gui/slot_control_port.h"
#include "platform/rect.h"

namespace vaelmoor {

// One cell of game content (an item, a skill, a buff, a reward, an emoticon). Its drawing and
// mouse handling belong to the inventory code, which switches on the control id.
class CGUISlot : public CGUIControl {
 public:
  explicit CGUISlot(CGUIDialog* owner) : CGUIControl(owner) { type = kGuiSlot; }
  // The first three words: the common way to fill or clear (-1, -1, -1) a cell.
  void SetContent(int32_t contentId, int32_t sourceList, int32_t sourceIndex);
  void SetContentEx(int32_t contentId, int32_t sourceList, int32_t sourceIndex, int32_t amount);
  void SetContentExFlag(int32_t contentId, int32_t sourceList, int32_t sourceIndex, int32_t amount,
                        uint8_t marked);
  // Left and top edges inside, right and bottom edges outside.
  bool ContainsPoint(int32_t px, int32_t py) const override;
  // Both through the slot-control port; a cell never consumes a mouse message.
  bool HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                   int64_t lParam) override;
  void Render() override;

  // The content shown (item, skill or buff id; 0 or less empty), the pocket or list it comes
  // from (9999 no pocket) and its index there; -1 when empty.
  int32_t ContentId = -1;
  int32_t SourceList = -1;
  int32_t SourceIndex = -1;
  int32_t Reserved = -1;  // no setter writes it
  int32_t Amount = -1;
  uint8_t Marked = 0;
};

// The grid of item cells of the bag, warehouse, trade and feature windows. It keeps the grid's
// geometry, the cell under the last press and under the mouse, and the extensions bought for
// each bag pocket; the items come from the own state, read by the inventory code.
class CGUIInvenListBox : public CGUIControl {
 public:
  static constexpr int32_t kPocketCount = 9;
  static constexpr int32_t kMaxExtension = 8;

  explicit CGUIInvenListBox(CGUIDialog* owner) : CGUIControl(owner), scrollBar(owner) {
    type = kGuiInvenListBox;
  }
  bool HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                   int64_t lParam) override;
  void UpdateRects() override;
  void Render() override;
  // Registers the scroll bar with the owner dialog.
  virtual bool OnInit();
  // The checked bag tab (kInventoryPocket1Tab to kInventoryPocket5Tab of the bag or the auction's
  // sell window) 0..4, 255 when none or in another dialog.
  uint8_t GetSelectedBagTab() const;
  // The cell shown top-left: scroll position x columns, 0 at position 0.
  int32_t GetFirstVisibleIndex() const;
  // The low byte of an entry as a signed number; -1 outside 0..7.
  int8_t GetPocketExtension(int32_t index) const;
  // Stores an entry clamped to 0..8 (a pocket never has more than 72 cells); other indexes are
  // ignored.
  void SetPocketExtension(int32_t index, int32_t count);

  Rect itemArea;
  Rect hitArea;
  int32_t cellWidth = 0;
  int32_t cellHeight = 0;
  int32_t columns = 0;
  int32_t rows = 0;
  int32_t pressedCell = -1;
  int32_t hoverCell = -1;
  int32_t scrollBarWidth = 0;
  int32_t border = 0;
  int32_t cellSpacing = 0;
  int32_t pocketExtension[kPocketCount] = {};
  int8_t heightCut = 0;  // added back when the page size is computed
  CGUIScrollBar scrollBar;
};

}  // namespace vaelmoor
