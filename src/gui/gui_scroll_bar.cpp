/*
 * Turns an item range, a page size and a first visible item into two arrows, a track and a thumb,
 * and turns mouse input back into a position. The setters and Scroll run Cap and then
 * UpdateThumbRect, so the thumb is measured from a position already in range. UpdateRects lays out
 * the arrows and track before the thumb, which depends on them. HandleMouse starts arrow steps,
 * page steps and drags, while Render both draws and repeats a held arrow, so repeating needs
 * regular Render calls. The drag offset, chat alpha and capture flag are shared between scroll
 * bars.
 */
#include "gui/gui_scroll_bar.h"

#include <algorithm>
#include <cstdlib>

#include "gui/alliance_battle_ids.h"
#include "gui/auction_ids.h"
#include "gui/beauty_shop_ids.h"
#include "gui/button_drawing.h"
#include "gui/cash_buy_ids.h"
#include "gui/chat_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/chat_window_port.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "gui/guild_window_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/item_processing_ids.h"
#include "gui/item_work_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "gui/musa_window_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/quest_call_ids.h"
#include "gui/quest_window_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/window_input_port.h"
#include "platform/clock.h"
#include "platform/window_messages.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"

namespace vaelmoor {

namespace {

// Pixel shifts of a dialog's arrow buttons. Positive upY moves the up arrow down, but positive
// downY moves the down arrow up, because UpdateRects subtracts it from the bottom; with the
// messenger's row the down arrow ends 3 pixels above the bar's bottom.
struct ArrowOffsets {
  uint32_t dialog;
  int32_t upY, upX, downY, downX;
};

constexpr ArrowOffsets kArrowOffsets[] = {
    {kInventoryDialogId, 1, 2, 1, 2},
    {kSkillDialogId, 1, 0, 3, 0},
    {kGuildListDialogId, 3, 0, 2, 0},
    {kAllianceListDialogId, 3, 0, 2, 0},
    {kPersonalShopDialogId, 0, 0, 3, 0},
    {kNpcShopDialogId, 0, 0, 3, 0},
    {kMessengerDialogId, 0, 0, 3, 0},
    {kQuestJournalDialogId, 0, 0, -2, 0},
    {kQuestDialogId, 0, 0, 4, 0},
    {kSoulWindowDialogId, 1, 0, 6, 0},
    {kChatWindowDialogId, 5, 3, 18, 3},
    {kStorageDialogId, 1, 0, 1, 0},
    {kTradeDialogId, -2, 0, 0, 0},
    {kMinimapDialogId, -2, 2, 2, 2},
    {kBattleVersusListDialogId, 0, 2, 0, 2},
    {kSelectBoxDialogId, -2, 2, -10, 2},
    {kCashStorageDialogId, 1, 0, 2, 0},
    {kLookChangeDialogId, 3, -4, 2, -4},
    {kChatRoomDialogId, -1, 0, -4, 0},
    {71965, -61, 0, 0, 0},
};

int32_t FrameHeight(jSprite* image) {
  jSpriteFrame* f = SpriteSet::GetFrame(image, 0);
  return f != nullptr && f->image ? f->image->height : 0;
}

// The three list controls whose selection a click on this scroll bar's parts resets.
constexpr struct {
  uint32_t dialog, list;
} kResetLists[] = {{kMinimapFriendListDialogId, kMinimapFriendList},
                   {kMinimapGuildListDialogId, kMinimapGuildList},
                   {kMinimapAreaListDialogId, kMinimapAreaList}};

}  // namespace

CGUIScrollBar::CGUIScrollBar(CGUIDialog* owner) : CGUIControl(owner) {
  type = kGuiScrollBar;
  normalSprite = &GlobalSpriteTable()[190];
  chatSprite = &GlobalSpriteTable()[191];
}

CGUIScrollBar::~CGUIScrollBar() = default;

uint32_t CGUIScrollBar::OwnerId() const {
  return dialog != nullptr ? dialog->id : 0;
}

jSprite* CGUIScrollBar::ActiveSprite() const {
  return OwnerId() == kChatWindowDialogId ? chatSprite : normalSprite;
}

void CGUIScrollBar::SetTrackRange(int32_t newStart, int32_t newEnd) {
  start = newStart;
  end = newEnd;
  Cap();
  UpdateThumbRect();
}

void CGUIScrollBar::SetPosition(int32_t newPosition) {
  position = newPosition;
  Cap();
  UpdateThumbRect();
}

void CGUIScrollBar::SetPageSize(int32_t n) {
  pageSize = n;
  Cap();
  UpdateThumbRect();
}

void CGUIScrollBar::Scroll(int32_t delta) {
  position += delta;
  Cap();
  UpdateThumbRect();
}

// The end lies past the last full page, so Cap brings it back: end 20 with page 5 gives 15, and a
// range within one page gives start.
void CGUIScrollBar::ScrollToEnd() {
  position = end;
  Cap();
  UpdateThumbRect();
}

// Moves the least distance that brings the item into view: with page 5 and position 0, item 7
// becomes the last visible row at position 3, while an item above the page becomes the first row.
void CGUIScrollBar::ShowItem(int32_t item) {
  if (item < 0) item = 0;
  if (item >= end) item = end - 1;
  if (item >= position && item < position + pageSize) {
    // already visible
  } else if (item < position) {
    position = item;
  } else {
    position = item - pageSize + 1;
  }
  UpdateThumbRect();
}

// Keeps position between start and end - pageSize. When the whole range fits on one page that
// upper bound would fall to start or below it, so start is chosen first.
void CGUIScrollBar::Cap() {
  if (position < start || end - start <= pageSize)
    position = start;
  else if (position + pageSize > end)
    position = end - pageSize;
}

// The thumb's share of the track equals the page's share of the range. With a 100 pixel track,
// range 20, page 5 and position 10 the thumb is 100 * 5 / 20 = 25 high and starts 10 * 75 / 15 =
// 50 below the track's top. Left and right are not touched; UpdateRects sets them.
void CGUIScrollBar::UpdateThumbRect() {
  const int32_t range = end - start;
  if (range <= pageSize) {
    // Returning here also keeps the divisor range - pageSize below above zero. The thumb collapses
    // to no height, and that height is what Render tests, not showThumb.
    showThumb = 0;
    thumbRect.bottom = thumbRect.top;
    return;
  }
  const int32_t trackHeight = trackRect.bottom - trackRect.top;
  // The product is formed in 64 bits so that a large page times the track height does not overflow
  // before the division.
  int32_t thumbHeight = static_cast<int32_t>(static_cast<int64_t>(trackHeight) * pageSize / range);
  // A long list would shrink the thumb to nothing: a 100 pixel track with 1000 items and page 5
  // gives 0, raised to 8. The travel below uses the raised height, so the last position still ends
  // at the track's bottom.
  if (thumbHeight < 8) thumbHeight = 8;
  thumbRect.top =
      trackRect.top + static_cast<int32_t>(static_cast<int64_t>(position - start) *
                                           (trackHeight - thumbHeight) / (range - pageSize));
  thumbRect.bottom = thumbRect.top + thumbHeight;
  showThumb = 1;
}

void CGUIScrollBar::UpdateRects() {
  CGUIControl::UpdateRects();
  Rect rc = rcScreen;
  // Moves the rectangle back by the dialog's corner, so the parts are relative to the dialog; the
  // px and py that HandleMouse compares with them must be too.
  if (dialog != nullptr) OffsetRect(rc, -dialog->x, -dialog->y);
  const uint32_t owner = OwnerId();
  int32_t upY = 0, upX = 0, downY = 0, downX = 0;
  for (const ArrowOffsets& o : kArrowOffsets)
    if (o.dialog == owner) {
      upY = o.upY;
      upX = o.upX;
      downY = o.downY;
      downX = o.downX;
      break;
    }
  const int32_t h = FrameHeight(ActiveSprite());
  SetRect(upButtonRect, rc.left + upX, rc.top + upY, rc.right + upX, rc.top + upY + h);
  SetRect(downButtonRect, rc.left + downX, rc.bottom - h - downY, rc.right + downX,
          rc.bottom - downY);
  SetRect(trackRect, upButtonRect.left, upButtonRect.bottom, downButtonRect.right,
          downButtonRect.top);
  // This shift comes before the thumb's sides are taken from the up arrow, so the thumb moves
  // along with it.
  if (owner == kAuctionBuyDialogId) {
    OffsetRect(upButtonRect, 15, 0);
    OffsetRect(downButtonRect, 15, 0);
    OffsetRect(trackRect, 15, 0);
  }
  switch (owner) {
    case kInventoryDialogId:
    case kBattleVersusListDialogId:
    case kSelectBoxDialogId:
    case kCashStorageDialogId:
    case kBeautyShopLooksList:
      // The arrow already carries upX, so it counts twice here: the inventory's 2 puts the thumb 2
      // + 2 - 1 = 3 pixels right of the control's left.
      thumbRect.left = upButtonRect.left + upX - 1;
      thumbRect.right = upButtonRect.right + downX - 1;
      break;
    case kChatWindowDialogId:
      thumbRect.left = upButtonRect.left + 1;
      thumbRect.right = upButtonRect.right - 5;
      break;
    case kMinimapDialogId:
      thumbRect.left = upButtonRect.left + 10;
      thumbRect.right = upButtonRect.right - 5;
      break;
    default:
      thumbRect.left = upButtonRect.left;
      thumbRect.right = upButtonRect.right;
  }
  // Top and bottom depend on the new track, so the thumb is recomputed last.
  UpdateThumbRect();
}

bool CGUIScrollBar::HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t, int64_t) {
  lastMouse = Point{px, py};
  auto trackArrows = [&] {
    upArrowState = 0;
    downArrowState = 0;
    if (PtInRect(upButtonRect, px, py))
      upArrowState = 1;
    else if (PtInRect(downButtonRect, px, py))
      downArrowState = 1;
  };
  switch (message) {
    case WM_MOUSEMOVE: {
      trackArrows();
      if (!dragging) return false;
      const int32_t thumbHeight = thumbRect.bottom - thumbRect.top;
      // The offset kept at the press holds the grabbed spot of the thumb under the mouse; the
      // clamps then keep the thumb inside the track with its height unchanged.
      thumbRect.top = py - ScrollThumbDragOffset;
      thumbRect.bottom = thumbRect.top + thumbHeight;
      if (thumbRect.top < trackRect.top) {
        thumbRect.top = trackRect.top;
        thumbRect.bottom = thumbRect.top + thumbHeight;
      } else if (thumbRect.bottom > trackRect.bottom) {
        thumbRect.bottom = trackRect.bottom;
        thumbRect.top = thumbRect.bottom - thumbHeight;
      }
      const int32_t maxFirst = end - pageSize - start;
      const int32_t maxThumb = (trackRect.bottom - trackRect.top) - thumbHeight;
      // A thumb that fills its track (or a range within one page) leaves nothing to drag
      // over: the position stays at the start instead of dividing by zero.
      if (maxFirst <= 0 || maxThumb <= 0) {
        position = start;
      } else {
        // The inverse of UpdateThumbRect, with half a step added for rounding. With 75 pixels of
        // travel and 15 positions half a step is 75 / 30 = 2, so a thumb 48 pixels down gives (48
        // + 2) * 15 / 75 = 10, where plain truncation would give 9.
        position =
            start + static_cast<int32_t>((static_cast<int64_t>(thumbRect.top - trackRect.top) +
                                          maxThumb / (2 * maxFirst)) *
                                         maxFirst / maxThumb);
      }
      return true;
    }
    case WM_LBUTTONDOWN: {
      bool used = false;
      if (PtInRect(upButtonRect, px, py)) {
        if (position > start) --position;
        UpdateThumbRect();
        arrowState = 1;
        upArrowState = 2;
        arrowTime = TickCount();
        used = true;
      } else if (PtInRect(downButtonRect, px, py)) {
        if (position + pageSize < end) ++position;
        UpdateThumbRect();
        arrowState = 2;
        downArrowState = 2;
        arrowTime = TickCount();
        used = true;
      } else if (PtInRect(thumbRect, px, py)) {
        dragging = 1;
        ScrollThumbDragOffset = py - thumbRect.top;
        return true;
      } else if (px >= thumbRect.left && px < thumbRect.right) {
        if (py < thumbRect.top && py >= trackRect.top) {
          // A page step keeps one row in common with the page before: page 5 moves by 4, and Cap
          // inside Scroll stops it at the ends.
          Scroll(1 - pageSize);
          used = true;
        } else if (py >= thumbRect.bottom && py < trackRect.bottom) {
          Scroll(pageSize - 1);
          used = true;
        }
      }
      if (used && OwnerId() == kChatWindowDialogId) GuiMouseCaptured = 1;
      return used;
    }
    case WM_LBUTTONUP: {
      dragging = 0;
      GetWindowInputPort().ReleaseMouseCapture();
      // After a drag the thumb may lie between the places of two positions; this snaps it to where
      // position belongs.
      UpdateThumbRect();
      arrowState = 0;
      upArrowState = 0;
      downArrowState = 0;
      const bool onParts = PtInRect(upButtonRect, px, py) || PtInRect(downButtonRect, px, py) ||
                           PtInRect(trackRect, px, py);
      for (const auto& r : kResetLists) {
        CGUIDialog* d = FindDialog(r.dialog);
        if (d == nullptr || !onParts) continue;
        if (CGUIListControl* list = d->GetListControl(r.list)) list->selected = -1;
      }
      // Runs after the states were cleared, so an arrow still under the mouse goes back to
      // hovered, not to normal.
      trackArrows();
      if (OwnerId() == kChatWindowDialogId) GuiMouseCaptured = 0;
      return false;
    }
    default:
      return false;
  }
}

// Ends a drag and a held arrow without waiting for the button-up; position keeps the value of the
// last drag step.
void CGUIScrollBar::OnMouseLeave() {
  dragging = 0;
  GetWindowInputPort().ReleaseMouseCapture();
  UpdateThumbRect();
  arrowState = 0;
  upArrowState = 0;
  downArrowState = 0;
}

void CGUIScrollBar::Render() {
  // Arrow repeat while a button is held on an arrow.
  if (arrowState != 0) {
    const uint32_t now = TickCount();
    // Unsigned 32-bit subtraction stays right when the tick count wraps: now 0x10 after a stored
    // 0xFFFFFFF0 gives 32 ms.
    const uint32_t since = now - static_cast<uint32_t>(arrowTime);
    const bool up = arrowState == 1 || arrowState == 3;
    const bool onArrow = PtInRect(up ? upButtonRect : downButtonRect, lastMouse.x, lastMouse.y);
    const bool clicked = arrowState == 1 || arrowState == 2;
    // The first repeat waits longer than the later ones, and one Render call makes at most one
    // step. While arrowState is set, moving off the arrow only pauses the repeat. Adding 2 below
    // turns clicked into held and keeps the direction: 1 becomes 3, 2 becomes 4.
    if (onArrow && since > (clicked ? kFirstRepeatMs : kRepeatMs)) {
      Scroll(up ? -1 : 1);
      if (clicked) arrowState += 2;
      arrowTime = now;
    }
  }
  // Frames: 0-2 the up arrow by its state, 3-5 the down arrow, 6 the thumb, 7 the track.
  if (normalSprite == nullptr || normalSprite->frameCount == 0) return;
  const int32_t upFrame = upArrowState;
  const int32_t downFrame = 3 + downArrowState;
  const int32_t thumbW = thumbRect.Width();
  // The thumb is one pixel shorter than its rectangle; a hidden thumb draws nothing.
  const int32_t thumbH = thumbRect.Height() - 1;
  switch (OwnerId()) {
    case kChatWindowDialogId: {
      if (GetChatWindowPort().ChatShowOption()) {
        ChatScrollAlpha = 255;
      } else {
        // The fade advances once per Render; the clamp keeps alpha within the byte that is shifted
        // into the colour's top bits, so 128 gives 0x80FFFFFF.
        ChatScrollAlpha += GetChatWindowPort().ChatFadeStep(ChatScrollAlpha, 255);
        ChatScrollAlpha = std::clamp(ChatScrollAlpha, 0, 255);
      }
      const uint32_t colour = (static_cast<uint32_t>(ChatScrollAlpha) << 24) | 0xFFFFFFu;
      jSprite* image = chatSprite;
      if (image == nullptr || image->frameCount == 0) break;
      image->DrawFrameEx(upFrame, upButtonRect.left, upButtonRect.top, 1, 1.0f, 0.0f, colour, 0.0f,
                         0.0f);
      image->DrawFrameEx(downFrame, downButtonRect.left, downButtonRect.top, 1, 1.0f, 0.0f, colour,
                         0.0f, 0.0f);
      const CGUIListBox* chat =
          dialog != nullptr
              ? dynamic_cast<const CGUIListBox*>(dialog->GetControl(kChatList, kGuiListBox))
              : nullptr;
      // Without the chat list, or with a page of two rows or fewer, only the arrows are drawn.
      if (chat == nullptr || chat->scrollBar.pageSize <= 2) break;
      image->DrawFrameStretched(7, upButtonRect.left, upButtonRect.bottom, thumbW + 2,
                                downButtonRect.top - upButtonRect.bottom, 1, colour);
      if (thumbRect.Height() > 0)
        image->DrawFrameStretched(6, thumbRect.left, thumbRect.top, thumbW, thumbRect.Height(), 1,
                                  colour);
      break;
    }
    case kMinimapDialogId:
      normalSprite->DrawFrame(upFrame, upButtonRect.left - 10, upButtonRect.top);
      normalSprite->DrawFrame(downFrame, downButtonRect.left - 10, downButtonRect.top);
      if (thumbH > 0)
        normalSprite->DrawFrameStretched(6, thumbRect.left - 5, thumbRect.top, thumbW, thumbH, 1,
                                         0xFFFFFFFFu);
      break;
    case kQuestCallDialogId: {
      // Both arrows semi-transparent at their places (the Part leaves the drawing open).
      constexpr uint32_t kFaded = 0x78FFFFFFu;
      normalSprite->DrawFrameEx(upFrame, upButtonRect.left, upButtonRect.top, 1, 1.0f, 0.0f, kFaded,
                                0.0f, 0.0f);
      normalSprite->DrawFrameEx(downFrame, downButtonRect.left, downButtonRect.top, 1, 1.0f, 0.0f,
                                kFaded, 0.0f, 0.0f);
      if (thumbH > 0)
        normalSprite->DrawFrameStretched(6, thumbRect.left, thumbRect.top, thumbW, thumbH, 1,
                                         kFaded);
      break;
    }
    default:
      normalSprite->DrawFrame(upFrame, upButtonRect.left, upButtonRect.top);
      normalSprite->DrawFrame(downFrame, downButtonRect.left, downButtonRect.top);
      if (thumbH > 0)
        normalSprite->DrawFrameStretched(6, thumbRect.left, thumbRect.top, thumbW, thumbH, 1,
                                         0xFFFFFFFFu);
      break;
  }
  // The cash shop's purchase list under the mouse names its first item for the tooltip.
  if (const CGUIDialog* buy = FindDialog(kCashBuyDialogId)) {
    // This runs for whichever bar is being drawn, not just the shop's own. The dynamic_cast gives
    // null for a missing control or one of another type, and HoverItemPos is then left as it was.
    const auto* list =
        dynamic_cast<const CGUIListBoxSCol*>(buy->GetControl(kCashBuyItemList, kGuiListBoxSCol));
    if (list != nullptr && list->mouseOver != 0)
      if (const ListBoxSColItem* first = list->GetItem(0))
        HoverItemPos = ItemPos{24, 0, static_cast<int32_t>(first->data)};
  }
}

}  // namespace vaelmoor
