/*
 * Keeps a list of owned text items, one of them selected, and shows them in a drop-down with its
 * own scroll bar. UpdateRects derives the button, text and drop-down areas from the control's
 * rectangle. Render then lays out the visible rows and stores each row's rectangle in its item,
 * which the mouse handling uses for hit tests, so clicks match the rows as last drawn. Selection
 * changes go to the dialog as events, with 1 for the mouse and 0 for calls from code. Looks that
 * differ by control id are gathered in one style record.
 */
#include "gui/gui_combo_box.h"

#include <new>
#include <string>

#include "gui/auction_ids.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/create_chat_room_ids.h"
#include "gui/feature_window_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "gui/item_rules_port.h"
#include "gui/item_work_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/parcel_service_ids.h"
#include "gui/window_input_port.h"
#include "platform/system_info.h"
#include "platform/window_messages.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"

namespace vaelmoor {

// Shared by all combo boxes, not kept per control; Render sets it the first time one is drawn.
uint8_t& ComboPageSizedOnce = g_GuiState.comboPageSizedOnce;

namespace {

constexpr uint32_t kOutline = 0xFF000000;
constexpr uint32_t kCentre = 0x11001;
constexpr uint32_t kLeft = 0x10001;

// How one group of combo boxes draws itself; see ComboStyleFor.
struct ComboStyle {
  int32_t backX = 0;  // the drop-down background's start right of the screen left
  // Added to the drop-down's width and height for the background only; hit tests and row layout
  // ignore them.
  int32_t dw = 0;
  int32_t dh = 0;
  uint32_t back = 0xC8000000;
  // Offset and extra width of the focused row's highlight, measured from the drop-down rather than
  // from the row.
  int32_t hx = 0;
  int32_t hw = 0;
  uint32_t highlight = 0xFFFFFF00;
  bool rowCentred = false;  // rows at their middle, else at their left + rowDx
  int32_t rowDx = 0;
  int32_t rowDy = 0;
  uint32_t rowMode = kLeft;
  float rowScale = 0.66f;
  uint32_t rowColour = 0xFFFFFFFF;
  uint32_t focusColour = 0xFFFFFFFF;
  // Index into the table of button sprite slots.
  int32_t group = 4;  // A..G as 0..6
  // Where the arrow button goes, measured from the control's right and bottom edges.
  int32_t bx = -12;
  int32_t by = -10;
  bool buttonTopLeft = false;
  bool selectedAtRowCentre = false;
  // Offset of the selected text from the left of the text area, unused when selectedAtRowCentre is
  // set.
  int32_t sx = 90;
  int32_t sy = 0;
  float selScale = 0.75f;
  uint32_t selColour = 0xFFFFE400;
};

ComboStyle ComboStyleFor(uint32_t id) {
  ComboStyle s;
  // Base look for centred rows on an opaque background. It overwrites many fields at once, so a
  // case must call it before its own adjustments.
  auto wide = [&s](int32_t by) {
    s.dw = 15;
    s.dh = 10;
    s.back = 0xFF000000;
    s.hw = 15;
    s.highlight = 0xFF081D22;
    s.rowCentred = true;
    s.rowDy = -2;
    s.rowMode = kCentre;
    s.rowScale = 1.0f;
    s.focusColour = 0xFF00FFFF;
    s.group = 0;
    s.bx = -10;
    s.by = by;
    s.selectedAtRowCentre = true;
    s.selScale = 1.0f;
    s.selColour = 0xFFFFFFFF;
  };
  // Changes the row text only; background, highlight and button stay with the case that calls it.
  auto red = [&s] {
    s.rowDx = 80;
    s.rowMode = kCentre;
    s.rowScale = 0.88f;
    s.focusColour = 0xFFF07574;
  };
  switch (id) {
    case kAuctionBuyGroupCombo:
      wide(-6);
      break;
    case kAuctionBuySubGroupCombo:
      wide(-8);
      break;
    case kAuctionSearchGroupCombo:
      wide(-8);
      s.hw = 0;
      break;
    // Takes the centred rows and full-size text, then puts the background and highlight back to
    // the default look.
    case kRecycleCategoryCombo:
      wide(-10);
      s.dw = s.dh = s.hw = 0;
      s.back = 0xC8000000;
      s.highlight = 0xFFFFFF00;
      s.group = 1;
      s.bx = -12;
      break;
    case kAuctionPeriodCombo:
    case kAuctionColourCombo:
    case kAuctionMaxCountCombo:
    case kAuctionFirstPlaceCombo:
    case kAuctionHighlightCombo:
      red();
      s.dw = 15;
      // Negative, so the background ends 50 above the bottom of the drop-down area.
      s.dh = -50;
      s.back = 0xFF000000;
      s.hw = 15;
      s.highlight = 0xFF2C0514;
      s.group = 2;
      s.bx = -10;
      s.by = -10;
      s.selScale = 0.88f;
      s.selColour = 0xFFFFFFFF;
      break;
    case kCaptionsCombo:
      red();
      // Background and highlight are both shifted and narrowed: with a drop-down from x 100 to 300
      // they cover 115 to 295.
      s.backX = 15;
      s.dw = -20;
      s.dh = 10;
      s.back = 0xFF000000;
      s.hx = 15;
      s.hw = -20;
      s.group = 3;
      s.selectedAtRowCentre = true;
      s.selScale = 1.0f;
      s.selColour = 0xFFFFFFFF;
      break;
    case kParcelPetCombo:
      s.rowDy = -2;
      s.rowScale = 1.0f;
      s.sx = 55;
      s.selScale = 1.0f;
      break;
    case 70875:
      s.group = 5;
      s.bx = -17;
      s.by = -12;
      s.buttonTopLeft = true;
      s.sx = 55;
      break;
    case kChangeFeeRatioCombo:
      s.group = 6;
      s.bx = -11;
      s.by = -11;
      break;
    case kCreateChatRoomKindCombo:
      s.sx = 81;
      s.sy = -3;
      break;
    default:
      break;
  }
  return s;
}

// True selects font slot 0 for drawing, false slot 1. The choice also sets the row height, and so
// how many rows fit.
bool UsesFirstFont(uint32_t id) {
  switch (id) {
    case kParcelPetCombo:
    case kAuctionBuyGroupCombo:
    case kAuctionBuySubGroupCombo:
    case kAuctionPeriodCombo:
    case kAuctionColourCombo:
    case kAuctionMaxCountCombo:
    case kAuctionFirstPlaceCombo:
    case kAuctionHighlightCombo:
    case kRecycleCategoryCombo:
    case kAuctionSearchGroupCombo:
    case kCaptionsCombo:
      return true;
    default:
      return false;
  }
}

// The combo box that 70699, 70724 and 70726 cover while their list is open; 0 for the others.
uint32_t PartnerOf(uint32_t id) {
  switch (id) {
    case kAuctionBuyGroupCombo:
      return kAuctionBuySubGroupCombo;
    case kAuctionPeriodCombo:
      return kAuctionFirstPlaceCombo;
    case kAuctionColourCombo:
      return kAuctionHighlightCombo;
    default:
      return 0;
  }
}

// False leaves out the drawing only; the scroll bar's position still decides the first row, and it
// still gets the mouse while the list is open.
bool DrawsScrollBar(uint32_t id) {
  switch (id) {
    case kParcelPetCombo:
    case kAuctionPeriodCombo:
    case kAuctionColourCombo:
    case kAuctionMaxCountCombo:
    case kAuctionFirstPlaceCombo:
    case kAuctionHighlightCombo:
    case kCaptionsCombo:
      return false;
    default:
      return true;
  }
}

// Depends on the font slot selected at the moment, so select the slot first. Without a renderer it
// is 0, which callers must check before dividing.
int32_t FontHeight() {
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  return renderer != nullptr ? renderer->GetFontHeight() : 0;
}

void CopyItemText(ComboBoxItem& item, const char16_t* text) {
  // Text longer than kTextUnits - 1 units is cut and the terminator is always written; null gives
  // an empty text.
  int32_t n = 0;
  if (text != nullptr)
    while (n < ComboBoxItem::kTextUnits - 1 && text[n] != 0) {
      item.text[n] = text[n];
      ++n;
    }
  item.text[n] = 0;
}

bool SameText(const char16_t* a, const char16_t* b) {
  // Compares contents, case included. Neither pointer may be null, which FindItem checks
  // beforehand.
  return std::u16string_view(a) == std::u16string_view(b);
}

}  // namespace

CGUIComboBox::CGUIComboBox(CGUIDialog* owner) : CGUIButton(owner), scrollBar(owner) {
  type = kGuiComboBox;
}

CGUIComboBox::~CGUIComboBox() {
  // The array frees its own storage but not the items it points to, so they must be deleted while
  // it still lists them.
  RemoveAllItems();
}

bool CGUIComboBox::OnInit() {
  return dialog != nullptr && dialog->InitControl(&scrollBar);
}

void CGUIComboBox::OnFocusOut() {
  CGUIControl::OnFocusOut();
  // Losing focus closes the list without an event and leaves the selection alone.
  opened = 0;
}

void CGUIComboBox::UpdateRects() {
  CGUIControl::UpdateRects();
  buttonRect = rcScreen;
  // The button is a square at the right end and the text takes the rest: a control from x 100 to
  // 220 and y 50 to 70 has its button from 200 to 220 and its text from 100 to 200.
  buttonRect.left = buttonRect.right - buttonRect.Height();
  textRect = rcScreen;
  textRect.right = buttonRect.left;
  // Starts directly below the text area, one text height tall, and then grows by dropHeight. With
  // text from y 50 to 70 and dropHeight 80 it runs from 70 to 170.
  dropdownRect = textRect;
  OffsetRect(dropdownRect, 0, textRect.Height());
  dropdownRect.bottom += dropHeight;
  if (id == kAuctionBuyGroupCombo || id == kAuctionBuySubGroupCombo ||
      id == kAuctionSearchGroupCombo || id == kCaptionsCombo)
    dropdownRect.bottom += 20;
  // The single-precision 0.05 in double arithmetic, each product truncated.
  const double inset = static_cast<double>(0.05f);
  const int32_t w = dropdownRect.Width();
  const int32_t h = dropdownRect.Height();
  // Rows sit 5% inside the drop-down on each side. An area of 100 by 100 loses 5 at every edge,
  // leaving 90 by 90.
  dropdownTextRect = dropdownRect;
  dropdownTextRect.left += static_cast<int32_t>(w * inset);
  dropdownTextRect.right += static_cast<int32_t>(w * -inset);
  dropdownTextRect.top += static_cast<int32_t>(h * inset);
  dropdownTextRect.bottom += static_cast<int32_t>(h * -inset);
  // The scroll bar takes screen coordinates less the dialog position.
  const int32_t ox = dialog != nullptr ? dialog->x : 0;
  const int32_t oy = dialog != nullptr ? dialog->y : 0;
  scrollBar.SetLocation(dropdownRect.right - ox, dropdownRect.top - oy);
  int32_t barHeight = dropdownRect.Height();
  if (id == kAuctionBuyGroupCombo || id == kAuctionBuySubGroupCombo ||
      id == kAuctionSearchGroupCombo)
    barHeight += 10;
  scrollBar.SetSize(scrollBarWidth, barHeight);
  scrollBar.UpdateRects();
  // Skipped for an empty list. Otherwise the page size is the number of whole rows that fit (90
  // high with a font height of 15 gives 6), and the selected row is scrolled into view.
  if (items.GetSize() > 0) {
    SelectGuiFontSlot(1);
    if (const int32_t fh = FontHeight(); fh > 0)
      scrollBar.pageSize = dropdownTextRect.Height() / fh;
    // The font slot is shared state, so slot 0 is restored once the height is measured.
    SelectGuiFontSlot(0);
    scrollBar.Cap();
    scrollBar.UpdateThumbRect();
    scrollBar.ShowItem(selected);
  }
}

// Takes ownership of the item: if the array cannot grow, the item is deleted here, so the caller
// must not touch it after a failure. Null stands for a failed allocation in the adders.
HRESULT CGUIComboBox::Append(ComboBoxItem* item) {
  if (item == nullptr) return E_OUTOFMEMORY;
  const HRESULT hr = items.Add(item);
  if (Failed(hr)) {
    delete item;
    return hr;
  }
  scrollBar.SetTrackRange(0, items.GetSize());
  // The first item selects itself and the event goes out at once, so the callback can run while
  // the caller is still filling the list, with one item in it.
  if (items.GetSize() == 1) {
    selected = 0;
    focused = 0;
    if (dialog != nullptr) dialog->SendEvent(kGuiEventComboSelection, 0, this);
  }
  return S_OK;
}

// Stores the key and leaves data at its default, so SetSelectedByData cannot tell such items
// apart. The last argument is ignored, and null text gives an empty row.
HRESULT CGUIComboBox::AddItem(int32_t key, const char16_t* text, uint32_t) {
  auto* item = new (std::nothrow) ComboBoxItem();
  if (item != nullptr) {
    item->key = static_cast<uint32_t>(key);
    CopyItemText(*item, text);
  }
  return Append(item);
}

HRESULT CGUIComboBox::AddItemWithData(const char16_t* text, uint32_t data) {
  // Unlike AddItem, null text is refused here. The item gets data but no key.
  if (text == nullptr) return E_INVALIDARG;
  auto* item = new (std::nothrow) ComboBoxItem();
  if (item != nullptr) {
    CopyItemText(*item, text);
    item->data = data;
  }
  return Append(item);
}

HRESULT CGUIComboBox::AddItemById(int32_t itemId) {
  const std::u16string name = GetItemRulesPort().GetItemName(static_cast<uint32_t>(itemId));
  // The name is a local string, which is enough because AddItem copies the text into the item.
  return AddItem(itemId, name.c_str(), 0);
}

void CGUIComboBox::RemoveItem(int32_t at) {
  if (at < 0 || at >= items.GetSize()) return;
  // Deleted before Remove, which shifts the later pointers down over this slot.
  delete items.GetAt(at);
  items.Remove(at);
  scrollBar.SetTrackRange(0, items.GetSize());
  // Keeps the index within the list: with the last of three selected, removing it moves the
  // selection from 2 to 1, and removing the only item gives -1. No event is sent.
  if (selected >= items.GetSize()) selected = items.GetSize() - 1;
}

void CGUIComboBox::RemoveAllItems() {
  // The items go first, because emptying the array merely drops the pointers. The selection
  // becomes -1, also without an event.
  for (int32_t i = 0; i < items.GetSize(); ++i) delete items.GetAt(i);
  items.RemoveAll();
  scrollBar.SetTrackRange(0, 1);
  selected = -1;
  focused = -1;
}

int32_t CGUIComboBox::FindItem(const char16_t* text, int32_t start) const {
  // The search includes start itself; a start outside the list, and so any start on an empty list,
  // finds nothing.
  if (text == nullptr || start < 0 || start >= items.GetSize()) return -1;
  for (int32_t i = start; i < items.GetSize(); ++i)
    if (const ComboBoxItem* item = items.GetAt(i); item != nullptr && SameText(item->text, text))
      return i;
  return -1;
}

bool CGUIComboBox::ContainsItem(const char16_t* text, int32_t start) const {
  return FindItem(text, start) != -1;
}

ComboBoxItem* CGUIComboBox::GetSelectedItem() const {
  return selected < 0 ? nullptr : items.GetAt(selected);
}

uint32_t CGUIComboBox::GetSelectedData() const {
  const ComboBoxItem* item = GetSelectedItem();
  return item != nullptr ? item->data : 0;
}

uint32_t CGUIComboBox::GetItemData(const char16_t* text) const {
  // A missing text gives index -1, for which the checked GetAt returns null, so the result is 0.
  // An item whose data is 0 looks the same to the caller.
  const ComboBoxItem* item = items.GetAt(FindItem(text, 0));
  return item != nullptr ? item->data : 0;
}

HRESULT CGUIComboBox::SetSelectedByIndex(uint32_t at) {
  // The unsigned comparison also rejects a negative index: -1 arrives as 0xFFFFFFFF.
  if (at >= static_cast<uint32_t>(items.GetSize())) return E_INVALIDARG;
  selected = focused = static_cast<int32_t>(at);
  // Sent even when this index was already selected, so a callback that selects again from here
  // would call itself.
  if (dialog != nullptr) dialog->SendEvent(kGuiEventComboSelection, 0, this);
  return S_OK;
}

HRESULT CGUIComboBox::SetSelectedByText(const char16_t* text) {
  if (text == nullptr) return E_INVALIDARG;
  const int32_t at = FindItem(text, 0);
  // Text that is not in the list gives E_FAIL and null gives E_INVALIDARG; the selection is
  // unchanged in both cases.
  if (at < 0) return E_FAIL;
  return SetSelectedByIndex(static_cast<uint32_t>(at));
}

HRESULT CGUIComboBox::SetSelectedByData(uint32_t data) {
  // With duplicate data the first item wins.
  for (int32_t i = 0; i < items.GetSize(); ++i)
    if (const ComboBoxItem* item = items.GetAt(i); item != nullptr && item->data == data)
      return SetSelectedByIndex(static_cast<uint32_t>(i));
  return E_FAIL;
}

bool CGUIComboBox::HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                               int64_t lParam) {
  if (!visible) return false;
  // The open list's scroll bar gets first look at every message; what it takes never reaches the
  // rows.
  if (opened && scrollBar.HandleMouse(message, px, py, wParam, lParam)) return true;
  switch (message) {
    case WM_MOUSEMOVE:
      if (opened && PtInRect(dropdownRect, px, py)) {
        // Hover moves the focused row only; the selection waits for a click. The loop does not
        // stop at a match, so the highest matching index wins.
        for (int32_t i = 0; i < items.GetSize(); ++i)
          if (const ComboBoxItem* item = items.GetAt(i);
              item != nullptr && item->visible && PtInRect(item->activeRect, px, py))
            focused = i;
        return true;
      }
      mouseOver = PtInRect(textRect, px, py) || PtInRect(buttonRect, px, py);
      // Left unhandled, so hovering the closed part does not keep the move from others.
      return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (PtInRect(rcScreen, px, py) || PtInRect(buttonRect, px, py)) {
        pressed = 1;
        if (!focus && dialog != nullptr) dialog->RequestFocus(this);
        // Toggles only once focus has really been granted, since losing focus is what closes the
        // list.
        if (focus) {
          opened = !opened;
          if (!opened) CGUIDialog::ClearFocus();
        }
        // Recomputes the drop-down and scrolls the selected row into view before the list is next
        // drawn.
        UpdateRects();
        return true;
      }
      if (opened && PtInRect(dropdownRect, px, py)) {
        // Starts at the first row shown, because Render does not touch the items above it and they
        // keep the rectangle and visible flag of an earlier draw.
        for (int32_t i = scrollBar.position; i < items.GetSize(); ++i) {
          const ComboBoxItem* item = items.GetAt(i);
          if (item == nullptr || !item->visible || !PtInRect(item->activeRect, px, py)) continue;
          selected = focused = i;
          // The selection is already updated when the callback runs, while the list still counts
          // as open.
          if (dialog != nullptr) dialog->SendEvent(kGuiEventComboSelection, 1, this);
          opened = 0;
          CGUIDialog::ClearFocus();
          break;
        }
        // A press inside the list that hits no row is taken too, and leaves the list open.
        return true;
      }
      if (opened) {
        // A press elsewhere drops the hovered row and reports the unchanged selection, so handlers
        // must accept an event that brings nothing new. The press itself is left unhandled for
        // whatever lies under it.
        focused = selected;
        if (dialog != nullptr) dialog->SendEvent(kGuiEventComboSelection, 1, this);
        opened = 0;
      }
      pressed = 0;
      CGUIDialog::ClearFocus();
      return false;
    case WM_LBUTTONUP:
      if (pressed && PtInRect(rcScreen, px, py)) {
        pressed = 0;
        GetWindowInputPort().ReleaseMouseCapture();
        return true;
      }
      return false;
    case WM_MOUSEWHEEL:
      // A wheel notch is 120. Two notches up with three lines per notch give Scroll(-6), one notch
      // down gives Scroll(3), and a delta smaller than a notch is cut to 0.
      if (opened && PtInRect(dropdownRect, px, py))
        scrollBar.Scroll(-(GetWheelDeltaWParam(wParam) / WHEEL_DELTA) *
                         static_cast<int32_t>(GetWheelScrollLines()));
      return false;
    default:
      return false;
  }
}

void CGUIComboBox::Render() {
  if (!visible) return;
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  // Must come before the height is read, because the row layout below uses the height of this
  // font.
  SelectGuiFontSlot(UsesFirstFont(id) ? 0 : 1);
  const int32_t fh = FontHeight();
  // Runs for the first combo box ever drawn; the others rely on the page size from UpdateRects. A
  // font height of 0 falls back to the plain height instead of dividing by zero.
  if (!ComboPageSizedOnce) {
    ComboPageSizedOnce = 1;
    scrollBar.pageSize = fh != 0 ? dropdownTextRect.Height() / fh : dropdownTextRect.Height();
    scrollBar.Cap();
    scrollBar.UpdateThumbRect();
  }
  if (id == kLimitedEditionPackageBox) GetFeatureWindowPort().DrawCombo70142Extra();
  const ComboStyle s = ComboStyleFor(id);
  jSprite* box = GetGuiServices().fillSprite;
  // The partner's visible flag is rewritten on every draw: hidden while this list is open, shown
  // while it is closed.
  if (const uint32_t partner = PartnerOf(id); partner != 0 && dialog != nullptr)
    if (CGUIControl* other = dialog->GetControl(partner, kGuiComboBox)) other->visible = !opened;
  if (opened) {
    if (box != nullptr)
      box->DrawFrameStretched(0, rcScreen.left + s.backX, rcScreen.top + textRect.Height(),
                              dropdownRect.Width() + s.dw, dropdownRect.Height() + s.dh, 0, s.back);
    if (DrawsScrollBar(id)) scrollBar.Render();
  }
  int32_t rowY = dropdownTextRect.top;
  int32_t room = dropdownTextRect.Height();
  // Gives the rows 20 more than the text area, matching the extra height UpdateRects adds to the
  // drop-down.
  if (id == kAuctionBuySubGroupCombo) room += 20;
  int32_t rowCentre = 0;
  for (int32_t i = scrollBar.position < 0 ? 0 : scrollBar.position; i < items.GetSize(); ++i) {
    ComboBoxItem* item = items.GetAt(i);
    if (item == nullptr) continue;
    // Whole rows only: 90 of room with a height of 16 fits five rows and leaves 10, so the sixth
    // and those after it are marked invisible and cannot be hit.
    room -= fh;
    if (room < 0) {
      item->visible = 0;
      continue;
    }
    SetRect(item->activeRect, dropdownTextRect.left, rowY, dropdownTextRect.right, rowY + fh);
    rowY += fh;
    item->visible = 1;
    // The rows share their left and right edges, so any row laid out gives the same centre. It
    // stays 0 when no row is laid out.
    rowCentre = (item->activeRect.left + item->activeRect.right) / 2;
    // A closed list is still laid out up to here, because the selected text below may need the row
    // centre.
    if (!opened) continue;
    const bool isFocused = i == focused;
    if (isFocused && box != nullptr)
      box->DrawFrameStretched(0, dropdownRect.left + s.hx, item->activeRect.top,
                              dropdownRect.Width() + s.hw, item->activeRect.Height(), 0,
                              s.highlight);
    if (renderer != nullptr) {
      const int32_t tx = s.rowCentred ? rowCentre : item->activeRect.left + s.rowDx;
      renderer->DrawText(tx, item->activeRect.top + item->activeRect.Height() / 4 + s.rowDy,
                         item->text, s.rowMode, s.rowScale, isFocused ? s.focusColour : s.rowColour,
                         255, kOutline);
    }
  }
  // Drawn whether the list is open or closed, with the push button's order of states: pressed,
  // then hover, then normal.
  jSprite& button = GlobalSpriteTable()[kButtonSpriteSlots[s.group]];
  const uint32_t frame = pressed ? 2 : (mouseOver ? 1 : 0);
  if (s.buttonTopLeft)
    button.DrawFrame(frame, rcScreen.right + s.bx, rcScreen.bottom + s.by);
  else
    button.DrawFrameCentered(frame, rcScreen.right + s.bx, rcScreen.bottom + s.by);
  if (const ComboBoxItem* item = GetSelectedItem(); item != nullptr && renderer != nullptr) {
    // Either the centre of the rows or a fixed offset in the text area; both are drawn in the
    // centred text mode.
    const int32_t tx = s.selectedAtRowCentre ? rowCentre : textRect.left + s.sx;
    renderer->DrawText(tx, textRect.top + 3 + s.sy, item->text, kCentre, s.selScale, s.selColour,
                       255, kOutline);
  }
  // Puts back the shared font slot, as UpdateRects does, so that later text is not drawn in this
  // control's font.
  SelectGuiFontSlot(0);
  if (renderer != nullptr) renderer->Flush();
}

}  // namespace vaelmoor
