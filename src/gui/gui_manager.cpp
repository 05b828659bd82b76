/*
 * Routes mouse messages to the dialog or control under the pointer, finds dialogs by id, and draws
 * the HUD list and then the dialog list. Routing and drawing both take their z-order from the
 * position in the dialog list, so a press that raises a dialog also decides what is drawn last and
 * who is asked first next time. Lookups and drawing each work from a cache stamped with list
 * generations and rebuilt once a stamp no longer matches. GUIHoverControl, GUIFocusControl,
 * ActiveDialog and the dialogs' focus flags carry state from one message to the next.
 */
#include "gui/gui_manager.h"

#include <algorithm>
#include <bit>

#include "gui/auction_ids.h"
#include "gui/buff_cancel_port.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/chat_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_block_port.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "gui/hud_bar_ids.h"
#include "gui/item_work_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/system_message.h"
#include "platform/hash_slots.h"
#include "platform/window_messages.h"

namespace vaelmoor {

CGUIManager GUIManager;

namespace {
// The messenger's really selected menu entry (the hover preview unchecks the others).
}  // namespace

CGUIDialog* FindDialog(uint32_t dialogId) {
  return GUIManager.FindDialog(dialogId);
}
bool IsDialogVisible(uint32_t dialogId) {
  return GUIManager.IsDialogVisible(dialogId);
}

// On an empty list this asks for index -1 and relies on GetAt answering null for it, so callers
// must test the result.
CGUIDialog* CGUIManager::TopDialog() const {
  return dialogList.GetAt(dialogList.GetSize() - 1);
}

// Const because lookups trigger it; it writes only mutable members. It replaces the whole table,
// so an IdEntry pointer obtained earlier is dead after it runs.
void CGUIManager::IndexIds() const {
  std::vector<IdEntry> listed;
  for (const auto* list : {&dialogList, &hudList})
    for (int32_t i = 0; i < list->GetSize(); ++i)
      if (CGUIDialog* d = list->GetAt(i)) listed.push_back(IdEntry{d->id, false, d});
  // Stable, so that the first listed dialog of an id stays in front of the later ones.
  std::stable_sort(listed.begin(), listed.end(),
                   [](const IdEntry& a, const IdEntry& b) { return a.id < b.id; });
  // Open-addressed: a lookup reads one or two entries where a search of a sorted list read a
  // line per step.
  const uint32_t bits = HalfFullSlotBits(listed.size());
  // The size must be a power of two, because probing wraps with slots - 1 as a mask. At least one
  // slot must stay empty too, because an empty slot is what ends the probe for an id that is
  // absent.
  const size_t slots = size_t{1} << bits;
  idIndex_.assign(slots, IdEntry{0, false, nullptr});
  // One entry per run of an id, naming the run's first dialog.
  for (size_t i = 0, end = 0; i < listed.size(); i = end) {
    // For sorted ids 5, 5, 9 the first round ends at 2 and stores 5 as shared; the second runs
    // from 2 to 3 and stores 9 as not shared.
    end = i + 1;
    while (end < listed.size() && listed[end].id == listed[i].id) ++end;
    // A taken home slot sends the entry to the next one, wrapping at the end: with 8 slots, home 7
    // is followed by (7 + 1) & 7 = 0. FindIdEntry must probe in the same order.
    size_t at = HomeSlotOf(listed[i].id, bits);
    while (idIndex_[at].first != nullptr) at = (at + 1) & (slots - 1);
    idIndex_[at] = IdEntry{listed[i].id, end - i > 1, listed[i].first};
  }
  indexedDialogs_ = dialogList.Generation();
  indexedHud_ = hudList.Generation();
}

// Reads the ids and flags as they are now, without the index, so it stays right when a dialog
// changed its id without any change to the lists.
CGUIDialog* CGUIManager::ListedDialog(uint32_t dialogId, bool visibleOnly) const {
  for (const auto* list : {&dialogList, &hudList})
    for (int32_t i = 0; i < list->GetSize(); ++i)
      if (CGUIDialog* d = list->GetAt(i);
          d != nullptr && d->id == dialogId && (!visibleOnly || d->visible))
        return d;
  return nullptr;
}

// The entry returned points into idIndex_ and holds only until the next rebuild.
const CGUIManager::IdEntry* CGUIManager::FindIdEntry(uint32_t dialogId) const {
  // The stamps start at all ones, so the first lookup builds the table before its size is used for
  // the mask below.
  if (indexedDialogs_ != dialogList.Generation() || indexedHud_ != hudList.Generation()) IndexIds();
  // The second pass searches the rebuilt index. Stopping there keeps an id that still cannot be
  // found from causing rebuild after rebuild.
  for (int pass = 0; pass < 2; ++pass) {
    const size_t mask = idIndex_.size() - 1;
    // Recovers the bit count from the table size, 16 slots giving 4, so that the hash matches the
    // one used for filling.
    size_t at = HomeSlotOf(dialogId, static_cast<uint32_t>(std::countr_zero(idIndex_.size())));
    while (idIndex_[at].first != nullptr && idIndex_[at].id != dialogId) at = (at + 1) & mask;
    const IdEntry& e = idIndex_[at];
    // The stored id may be out of date, so the dialog's own id is compared as well before the
    // entry is believed.
    if (e.first != nullptr && e.first->id == dialogId) return &e;
    // A listed dialog built again in place may have taken this id, or given it up: only a walk
    // of the lists tells, and then the index is stale.
    if (pass > 0 || ListedDialog(dialogId, false) == nullptr) return nullptr;
    IndexIds();
  }
  return nullptr;
}

CGUIDialog* CGUIManager::FindDialog(uint32_t dialogId) const {
  if (const IdEntry* e = FindIdEntry(dialogId)) return e->first;
  // The popup is tried last, so a listed dialog with the same id wins over it.
  if (SystemMessageDialog.id == dialogId) return &SystemMessageDialog;
  return nullptr;
}

CGUIDialog* CGUIManager::FindShownDialog(uint32_t dialogId) const {
  if (const IdEntry* e = FindIdEntry(dialogId)) {
    if (e->first->visible) return e->first;
    // The index names only the first dialog of an id. When that one is hidden and others share the
    // id, a walk looks for a shown one; an unshared id saves that walk.
    if (e->shared)
      if (CGUIDialog* d = ListedDialog(dialogId, true)) return d;
  }
  if (SystemMessageDialog.id == dialogId && SystemMessageDialog.visible)
    return &SystemMessageDialog;
  return nullptr;
}

bool CGUIManager::IsDialogVisible(uint32_t dialogId) const {
  return FindShownDialog(dialogId) != nullptr;
}

// Hidden dialogs count too, and no index helps here: each call may ask every listed dialog for the
// control.
CGUIDialog* CGUIManager::DialogHoldingControl(uint32_t controlId) const {
  for (const auto* list : {&dialogList, &hudList})
    for (int32_t i = 0; i < list->GetSize(); ++i)
      if (CGUIDialog* d = list->GetAt(i); d != nullptr && d->GetControlById(controlId) != nullptr)
        return d;
  return nullptr;
}

// The position must be a valid index. The entries above it move down one place and keep their
// order, so positions taken before the call are out of date after it.
void CGUIManager::BringToTop(int32_t position) {
  CGUIDialog* d = dialogList.GetAt(position);
  dialogList.Remove(position);
  dialogList.Add(d);  // never grows: one entry was just removed
}

// Decides whether a press may raise this dialog while certain windows are open. The tests run in
// order of precedence, and the first group with a shown window settles the answer for all other
// dialogs.
bool CGUIManager::MayRise(const CGUIDialog* d) const {
  if (IsDialogVisible(kAuctionBuyDialogId) ||
      (IsDialogVisible(kAuctionSellDialogId) && !IsDialogVisible(kCashBuyDialogId)))
    return d->id == kAuctionSellDialogId || d->id == kAuctionBuyDialogId;
  if (IsDialogVisible(kAuctionSearchDialogId)) return d->id == kAuctionSearchDialogId;
  // With both shown only 70836 may rise; 70852 may once 70836 is hidden.
  if (IsDialogVisible(70836) || IsDialogVisible(70852))
    return d->id == 70836 || (d->id == 70852 && !IsDialogVisible(70836));
  return true;
}

// Tells whether the point lies on a part of the control that no higher dialog covers. Each shown
// dialog above `position` is cut out of the control's rectangle in turn. For a control 0..100 wide
// and 0..40 high under a dialog spanning its full width from y 20 down, the rest is 0..20 high: y
// 10 is uncovered, y 30 is not.
bool CGUIManager::ControlUncovered(const CGUIControl* control, int32_t position, int32_t px,
                                   int32_t py) const {
  Rect r = control->rcScreen;
  Rect c{};
  for (int32_t i = position + 1; i < dialogList.GetSize(); ++i) {
    const CGUIDialog* above = dialogList.GetAt(i);
    if (above == nullptr || !above->visible) continue;
    const Rect& a = above->rect;
    // R minus the dialog's rectangle where the difference is again a rectangle.
    Rect diff = r;
    // The dialog spans the full width, so what remains is the part below it, the part above it, or
    // nothing. A dialog strictly inside the height would leave two pieces, and then r stays whole.
    if (a.left <= r.left && a.right >= r.right) {
      if (a.top <= r.top && a.bottom > r.top && a.bottom < r.bottom)
        diff.top = a.bottom;
      else if (a.bottom >= r.bottom && a.top > r.top && a.top < r.bottom)
        diff.bottom = a.top;
      else if (a.top <= r.top && a.bottom >= r.bottom)
        SetRectEmpty(diff);
    } else if (a.top <= r.top && a.bottom >= r.bottom) {
      if (a.left <= r.left && a.right > r.left && a.right < r.right)
        diff.left = a.right;
      else if (a.right >= r.right && a.left > r.left && a.left < r.right)
        diff.right = a.left;
    }
    r = diff;
    // Where nothing could be cut off, as with an overlapped corner, c is the overlap itself, and a
    // point inside it is covered. Leaving the loop at once keeps that c for the final test, since
    // the next dialog would overwrite it.
    IntersectRect(c, r, a);
    if (IsRectEmpty(r) || PtInRect(c, px, py)) break;
  }
  return PtInRect(r, px, py) && !PtInRect(c, px, py);
}

bool CGUIManager::DispatchMouse(void* window, uint32_t message, uint64_t wParam, int64_t lParam) {
  GuiHandlerScope scope;
  if (GetGuiBlockPort().GuiBlocked()) return true;
  int32_t px = LoWord(static_cast<uint64_t>(lParam));
  int32_t py = HiWord(static_cast<uint64_t>(lParam));
  // Win32 packs screen coordinates into a wheel message, so the stored GuiMouse position takes
  // their place.
  if (message == WM_MOUSEWHEEL) {
    px = GuiMouse.x;
    py = GuiMouse.y;
  }

  switch (message) {
    case WM_MOUSEMOVE: {
      if (GUIHoverControl != nullptr && !GUIHoverControl->ContainsPoint(px, py))
        GUIHoverControl->OnMouseLeave();
      // Undoes the previous move's hover preview unless it is the entry really selected. This must
      // come before the routing below, where a radio button still under the mouse sets
      // MessengerMenuHoverId again.
      if (MessengerMenuHoverId != -1) {
        if (MessengerMenuHoverId != MessengerSelectedMenuId)
          if (CGUIDialog* m = FindDialog(kMessengerDialogId))
            if (CGUIRadioButton* r = m->GetRadioButton(static_cast<uint32_t>(MessengerMenuHoverId)))
              r->SetChecked(0, 0, 0);
        MessengerMenuHoverId = -1;
      }
      bool overDialog = false;
      bool handled = false;
      if (ChatResizeDragActive != 0) {
        // The chat window's resize drag: its handle gets every move, wherever the mouse is.
        if (CGUIDialog* chat = FindDialog(kChatWindowDialogId)) {
          // The rectangles are refreshed before the handle sees the move, so it works with the
          // window's current place and size.
          for (int32_t i = 0; i < chat->controls.GetSize(); ++i)
            if (CGUIControl* c = chat->controls.GetAt(i)) c->UpdateRects();
          if (CGUIControl* handle = chat->GetControl(kChatSizeHandle, kGuiButton))
            handle->HandleMouse(message, px, py, wParam, lParam);
        }
        handled = true;
      }
      // The top dialog gets the move even when the mouse is outside it. Only a control under the
      // point ends the search; bare dialog background lets the lower dialogs be tried.
      if (CGUIDialog* top = TopDialog(); !handled && top != nullptr && top->visible) {
        top->MsgProc(window, message, wParam, lParam);
        if (PtInRect(top->rect, px, py)) overDialog = true;
        handled = top->GetControlAtPoint(px, py) != nullptr;
      }
      // The lower dialogs, without the top one. Radio buttons are passed over here, so their hover
      // effects come only from the top dialog or the HUD.
      for (int32_t i = 0; !handled && i + 1 < dialogList.GetSize(); ++i) {
        CGUIDialog* d = dialogList.GetAt(i);
        if (d == nullptr || !d->visible) continue;
        if (PtInRect(d->rect, px, py)) overDialog = true;
        CGUIControl* c = d->GetControlAtPoint(px, py);
        if (c == nullptr || c->type == kGuiRadioButton) continue;
        if (!ControlUncovered(c, i, px, py)) continue;
        GUIHoverControl = c;
        c->HandleMouse(message, px, py, wParam, lParam);
        handled = true;
      }
      // A dialog's rectangle shields the HUD even where no control took the move.
      if (overDialog) return false;
      for (int32_t i = hudList.GetSize() - 1; i >= 0; --i) {
        CGUIDialog* d = hudList.GetAt(i);
        if (d != nullptr && PtInRect(d->rect, px, py)) {
          d->MsgProc(window, message, wParam, lParam);
          break;
        }
      }
      return false;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: {
      bool passOn = true;
      // A press outside the active dialog drops its focus first, so a press that hits nothing
      // leaves no dialog active.
      if (ActiveDialog != nullptr && !PtInRect(ActiveDialog->rect, px, py)) {
        CGUIDialog::ClearFocus();
        ActiveDialog = nullptr;
      }
      for (int32_t i = dialogList.GetSize() - 1; i >= 0; --i) {
        CGUIDialog* d = dialogList.GetAt(i);
        if (d == nullptr || !d->visible || !PtInRect(d->rect, px, py)) {
          if (d != nullptr && d->focus) CGUIDialog::ClearFocus();
          continue;
        }
        // Only one listed dialog may hold the flag after a press: RenderDialogs raises any focused
        // dialog that is not on top.
        for (int32_t k = 0; k < dialogList.GetSize(); ++k)
          if (CGUIDialog* other = dialogList.GetAt(k)) other->focus = 0;
        if (ActiveDialog != nullptr && ActiveDialog->id != d->id) CGUIDialog::ClearFocus();
        ActiveDialog = d;
        // A dialog that may not rise lets the press through to the ones below it. passOn stays
        // true, so the HUD can still receive it.
        if (!MayRise(d)) continue;
        d->OnFocusIn();
        // After the raise this dialog is the one TopDialog returns below, which is how the press
        // reaches it. The loop must end here because its positions have shifted.
        BringToTop(i);
        passOn = false;
        break;
      }
      if (CGUIDialog* top = TopDialog(); top != nullptr && top->visible && top->focus)
        top->MsgProc(window, message, wParam, lParam);
      if (!passOn) return false;
      for (int32_t i = hudList.GetSize() - 1; i >= 0; --i) {
        CGUIDialog* d = hudList.GetAt(i);
        if (d == nullptr || !d->visible || !PtInRect(d->rect, px, py)) {
          if (d != nullptr && d->focus) CGUIDialog::ClearFocus();
          continue;
        }
        // HUD dialogs take focus and the press without being raised, since their list keeps its
        // order.
        if (ActiveDialog != nullptr && ActiveDialog->id != d->id) CGUIDialog::ClearFocus();
        ActiveDialog = d;
        d->OnFocusIn();
        d->MsgProc(window, message, wParam, lParam);
        break;
      }
      // Also runs when a HUD dialog took the press; only a press taken by the dialog list skips
      // it.
      PressOutsideDialogs(message, px, py, wParam, lParam);
      return false;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
      // A release goes to the dialog that took the press, wherever the mouse is now, so that a
      // press and its release stay paired.
      if (ActiveDialog == nullptr) return false;
      if (ActiveDialog->visible && ActiveDialog->focus)
        ActiveDialog->MsgProc(window, message, wParam, lParam);
      // Read again, since the release handler may have changed the active dialog.
      CGUIDialog* active = ActiveDialog;
      if (active != nullptr && active->visible && active->focus &&
          active->id == kCaptionsDialogId) {
        if (CGUIDialog* d = FindDialog(kUnificationBarDialogId); d != nullptr && d->visible)
          d->focus = 1;
        if (CGUIDialog* d = FindDialog(kRecommendCashDialogId); d != nullptr && d->visible)
          d->focus = 1;
      }
      return false;
    }
    case WM_MOUSEWHEEL: {
      // The wheel goes to the hovered control's dialog. The move sent afterwards refreshes the
      // hover, because scrolling can put other content under a mouse that did not move. With
      // nothing hovered, only a focused combo box gets the wheel.
      if (CGUIControl* hovered = GUIHoverControl) {
        if (hovered->dialog != nullptr) hovered->dialog->MsgProc(window, message, wParam, lParam);
        // Read again: the wheel's handlers may have removed or replaced the hover control.
        if (CGUIControl* again = GUIHoverControl)
          again->HandleMouse(WM_MOUSEMOVE, GuiMouse.x, GuiMouse.y, wParam, lParam);
      } else if (ActiveDialog != nullptr && ActiveDialog->visible && GUIFocusControl != nullptr &&
                 GUIFocusControl->type == kGuiComboBox) {
        GUIFocusControl->HandleMouse(WM_MOUSEWHEEL, GuiMouse.x, GuiMouse.y, wParam, lParam);
      }
      return false;
    }
    default:
      return false;
  }
}

// The chat menu closes on a press outside it, the helper balloon's button takes a press
// whatever lies over it, and a right press on a buff cell offers its cancel button.
void CGUIManager::PressOutsideDialogs(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                                      int64_t lParam) {
  if (CGUIDialog* menu = FindDialog(kChatTargetMenuDialogId);
      menu != nullptr && menu->visible && !PtInRect(menu->rect, px, py)) {
    CGUIDialog* chat = FindDialog(kChatWindowDialogId);
    CGUIControl* opener = chat != nullptr ? chat->GetControlById(kChatTargetButton) : nullptr;
    // A press on the menu's own button does not close the menu here; that button handles it.
    if (opener == nullptr || !opener->ContainsPoint(px, py)) menu->SetVisible(0);
  }
  if (CGUIDialog* balloon = FindDialog(kHelperDialogId); balloon != nullptr && balloon->visible) {
    CGUIControl* button = balloon->GetControl(kHelperCloseButton, kGuiButton);
    if (button != nullptr && button->ContainsPoint(px, py))
      balloon->SendEvent(kGuiEventClicked, 1, button);
  }
  if (message != WM_RBUTTONDOWN || !IsDialogVisible(kBuffBarDialogId)) return;
  const int32_t mx = GuiMouse.x, my = GuiMouse.y;
  if (CGUIDialog* buffs = FindDialog(kSkillIconStripDialogId)) {
    for (int32_t k = 0; k < buffs->controls.GetSize(); ++k) {
      if (buffs->controls.GetAt(k) == nullptr) continue;
      // The cells run leftwards from the strip's origin: cell 0 covers x + 5 to x + 37, cell 1
      // covers x - 27 to x + 5.
      const Rect cell{buffs->x + 5 - 32 * k, buffs->y, buffs->x + 37 - 32 * k, buffs->y + 30};
      if (PtInRect(cell, mx, my)) buffs->MsgProc(nullptr, WM_RBUTTONDOWN, wParam, lParam);
    }
  }
  CGUIDialog* grid = FindDialog(kBuffBarDialogId);
  if (grid == nullptr) return;
  uint32_t lastHit = 0;
  for (uint32_t controlId = kBuffBarFirstCell; controlId <= kBuffBarLastCell; ++controlId) {
    if (grid->GetControl(controlId, kGuiSlot) == nullptr) continue;
    // Twelve cells to a row, columns running left and rows running up. Cell 13 is column 1, row 1
    // and covers x - 29 to x - 1 and y - 32 to y - 4. Column 0 and row 0 are 30 pixels across, the
    // others 28.
    const int32_t n = static_cast<int32_t>(controlId - kBuffBarFirstCell);
    const int32_t column = n % 12, row = n / 12;
    const int32_t left = column == 0 ? grid->x + 3 : grid->x + 3 - 32 * column;
    const int32_t right = column == 0 ? grid->x + 33 : grid->x + 31 - 32 * column;
    const int32_t top = row == 0 ? grid->y : grid->y - 32 * row;
    const int32_t bottom = row == 0 ? grid->y + 30 : grid->y - 32 * row + 28;
    if (!PtInRect(Rect{left, top, right, bottom}, mx, my)) continue;
    if (controlId == kBuffBarLastCell) {
      GetBuffCancelPort().ShowBuffCancelButton(controlId, mx, my);
      return;
    }
    lastHit = controlId;
  }
  if (lastHit != 0) GetBuffCancelPort().ShowBuffCancelButton(lastHit, mx, my);
}

// Stores positions rather than pointers, so any change to the list's order makes them wrong; the
// two stamps detect that.
void CGUIManager::IndexShown() {
  shownAt_.clear();
  for (int32_t i = 0; i < dialogList.GetSize(); ++i)
    if (const CGUIDialog* d = dialogList.GetAt(i); d != nullptr && d->visible)
      shownAt_.push_back(i);
  shownDialogs_ = dialogList.Generation();
  shownChanges_ = DialogShownFlag::Changes();
}

void CGUIManager::RenderDialogs() {
  for (int32_t i = 0; i < hudList.GetSize(); ++i)
    if (CGUIDialog* d = hudList.GetAt(i)) d->OnRender();
  if (shownDialogs_ != dialogList.Generation() || shownChanges_ != DialogShownFlag::Changes())
    IndexShown();
  // The shown dialogs as the walk below meets them, while nothing changes: a raise, or a drawing
  // that shows, hides, adds or removes a dialog, hands the rest of the pass to the walk.
  for (const int32_t at : shownAt_) {
    CGUIDialog* d = dialogList.GetAt(at);
    // A focused dialog below the top has to be raised, which shifts the stored positions, so the
    // walk takes over from this very dialog.
    if (d->focus && at != dialogList.GetSize() - 1) return RenderDialogsFrom(at);
    d->OnRender();
    // Checked after each drawing, because OnRender can run code that opens or closes dialogs. This
    // dialog is already drawn, so the walk starts one further.
    if (shownDialogs_ != dialogList.Generation() || shownChanges_ != DialogShownFlag::Changes())
      return RenderDialogsFrom(at + 1);
  }
}

void CGUIManager::RenderDialogsFrom(int32_t first) {
  int32_t i = first;
  while (i < dialogList.GetSize()) {
    CGUIDialog* d = dialogList.GetAt(i);
    if (d == nullptr || !d->visible) {
      ++i;
      continue;
    }
    if (d->focus && i != dialogList.GetSize() - 1) {
      // The old top must lose its focus flag before the raise. If it kept it, the two dialogs
      // would go on changing places and the loop would not end.
      if (CGUIDialog* top = TopDialog()) top->OnFocusOut();
      BringToTop(i);
      // i stays, because the raise moved the next dialog into this position. From A, B, C with B
      // focused at 1, the list becomes A, C, B; C is drawn at 1 and B at 2.
      continue;
    }
    d->OnRender();
    ++i;
  }
}

}  // namespace vaelmoor
