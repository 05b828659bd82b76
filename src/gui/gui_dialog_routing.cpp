/*
 * Routes one window message through a dialog in a fixed order: Enter in the login chapter, then
 * caption dragging, then mouse or key handling, and last the focused control's own MsgProc. The
 * focus control, the hover control, the drag flags and the tooltip targets are shared by the whole
 * toolkit, so a message given to one dialog can act on a control of another, and HasControl marks
 * the steps limited to this dialog. Small id and type tests above MsgProc choose the special
 * cases, and UpdateHoverControl ends the handling of a mouse move.
 */
#include "core/chapter_machine.h"
#include "core/screen_size.h"
#include "device/auto_hunt_port.h"
#include "gui/auction_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/character_hud_ids.h"
#include "gui/chat_ids.h"
#include "gui/dialog_special_cases.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_base.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "gui/hud_bar_ids.h"
#include "gui/input_popup_port.h"
#include "gui/interface_settings_port.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_processing_ids.h"
#include "gui/login_port.h"
#include "gui/menu_ids.h"
#include "gui/musa_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/tooltip_state.h"
#include "platform/system_info.h"
#include "platform/window_messages.h"
#include "tables/map_location_port.h"

namespace vaelmoor {

namespace {

// A message in neither this list nor IsKeyMessage, such as WM_KEYUP, skips both branches of
// MsgProc and goes straight to the focused control's MsgProc.
bool IsMouseMessage(uint32_t m) {
  return m == WM_MOUSEMOVE || m == WM_LBUTTONDOWN || m == WM_LBUTTONUP || m == WM_LBUTTONDBLCLK ||
         m == WM_RBUTTONDOWN || m == WM_RBUTTONUP || m == WM_MOUSEWHEEL;
}

bool IsKeyMessage(uint32_t m) {
  return m == WM_KEYDOWN || m == WM_CHAR || m == WM_SYSKEYDOWN || m == WM_SYSKEYUP ||
         m == WM_IME_COMPOSITION || m == WM_IME_NOTIFY;
}

// Dialogs whose caption drag does not move them (their moves are routed as ordinary moves).
bool DragDoesNotMove(uint32_t d) {
  // A listed id still raises the drag flag on a caption press and ends the drag on release; only
  // the move step is skipped, so the move goes on to the ordinary mouse handling.
  switch (d) {
    case 21000:
    case kMainMenuBarDialogId:
    case kChatWindowDialogId:
    case kQuickSlotDialogId:
    case 19100:
    case kChatFilterBarDialogId:
    case kExpBarDialogId:
    case 20100:
    case 20101:
    case kCharacterSubmenuDialogId:
    case kCommunitySubmenuDialogId:
    case kDictionarySubmenuDialogId:
    case kSettingSubmenuDialogId:
      return true;
    default:
      return false;
  }
}

// Dialogs that move with the mouse without snapping.
bool MovesFreely(uint32_t d) {
  // These ids are clamped to the screen in MsgProc instead of going through SnapToEdges.
  switch (d) {
    case kSystemMessageDialogId:
    case kCashBuyDialogId:
    case kCashGiftDialogId:
    case kCashLoadingDialogId:
    case 50501:
    case 70146:
    case 71654:
    case kCashStorageDialogId:
      return true;
    default:
      return false;
  }
}

// The own scroll bar of the list classes that carry one; null for other controls.
CGUIScrollBar* OwnScrollBar(CGUIControl* c) {
  // The type code is what makes each static_cast valid, so a case must match the control's real
  // class. A type left out here gets no wheel scrolling over empty space.
  switch (c->type) {
    case kGuiListBox:
      return &static_cast<CGUIListBox*>(c)->scrollBar;
    case kGuiListControl:
      return &static_cast<CGUIListControl*>(c)->scrollBar;
    case kGuiInvenListBox:
      return &static_cast<CGUIInvenListBox*>(c)->scrollBar;
    case kGuiListBoxPShop:
    case kGuiListBoxSCol:
    case kGuiListBoxMCol:
    case kGuiListBoxTree:
      return &static_cast<CGUIListBoxBase*>(c)->scrollBar;
    default:
      return nullptr;
  }
}

}  // namespace

// True comes from the login Enter, a drag move, the focused combo box, a taken empty press, or a
// control's key or default handler. An ordinary move returns false even when a control has handled
// it.
bool CGUIDialog::MsgProc(void*, uint32_t message, uint64_t wParam, int64_t lParam) {
  // Handlers below may remove controls (this dialog's or others'); those stay alive until the
  // routing has returned.
  GuiHandlerScope scope;

  // 1. Enter in the login chapter starts the login, whatever the message. A press acts once,
  // by its key-down; its character message adds nothing. While the message popup shows, the
  // key-down answers the popup instead, so a notice can be closed without being shown again.
  if (ChapterIndex.load() == 1 && wParam == 13) {
    if (message == WM_CHAR) return true;
    if (SystemMessageDialog.visible) {
      if (message == WM_KEYDOWN) ConfirmSystemMessageByKey();
      return true;
    }
    // Both tests hold back a second request while one is pending or the login has already
    // advanced, for instance when the key repeats.
    LoginPort& login = GetLoginPort();
    if (login.LoginState() == 0 && !login.LoginRequestPending()) login.SendLoginRequest();
    return true;
  }

  const int32_t px = GetXLParam(lParam);
  const int32_t py = GetYLParam(lParam);

  // 2. Caption drag.
  if (message == WM_LBUTTONDOWN && px >= x && px < x + width && py >= y && py < y + captionHeight) {
    // The caption is half-open: with y 100 and captionHeight 24 it covers rows 100 to 123, and the
    // default height of 0 can never start a drag. The press is not consumed here and still reaches
    // the mouse steps.
    if (id != kGameInfoTabDialogId) {
      GUIDialogDragging = 1;
    } else if (visible) {
      GUIDialogDragging = 1;
      GUIDialog19400Dragging = 1;
    }
  } else if (message == WM_LBUTTONUP && GUIDialogDragging) {
    // The release ends the notice window's drag whichever dialog takes it.
    if (EndDialogDrag() || id == kGameInfoTabDialogId)
      GetInterfaceSettingsPort().SaveInterfaceSettings();
  } else if (message == WM_MOUSEMOVE && GUIDialogDragging && !DragDoesNotMove(id)) {
    // The drag flag names no dialog, so whichever dialog receives the move is shifted, by the step
    // since the previous mouse position.
    const int32_t dx = px - GuiMouse.previousX;
    const int32_t dy = py - GuiMouse.previousY;
    if (MovesFreely(id)) {
      x += dx;
      y += dy;
      // A dialog 300 wide on a 1024 wide screen that is dragged to x 800 is put back to 724.
      if (x < 0)
        x = 0;
      else if (x + width > GetScreenWidth())
        x = GetScreenWidth() - width;
      if (y < 0)
        y = 0;
      else if (y + height > GetScreenHeight())
        y = GetScreenHeight() - height;
      Refresh();
    } else {
      SnapToEdges(px, py, dx, dy);
    }
    return true;
  }

  // 3. Classify.
  if (IsMouseMessage(message)) {
    // 4. Mouse pre-steps.
    const bool autoHuntBlocked = GetAutoHuntPort().AutoHuntRunning() &&
                                 (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) &&
                                 (id == kChatWindowDialogId || id == kQuickSlotDialogId ||
                                  id == kCharacterInfoDialogId || id == kSoulIconDialogId);
    // A blocked press skips the hit test and the tail but still falls through to step 12.
    if (!autoHuntBlocked) {
      if (message == WM_LBUTTONDOWN) {
        // An open auction dialog withholds the focus flag unless the count box and the cash buy
        // dialog both show. The pointer's position plays no part.
        const bool blocking = IsDialogVisible(kAuctionSellDialogId) ||
                              IsDialogVisible(kAuctionBuyDialogId) ||
                              IsDialogVisible(kAuctionSearchDialogId);
        focus =
            (!blocking || (IsDialogVisible(kCountBoxDialogId) && IsDialogVisible(kCashBuyDialogId)))
                ? 1
                : 0;
      }
      // A focused combo box takes these messages before the hit test, wherever the pointer is and
      // whichever dialog owns it.
      if (GUIFocusControl != nullptr && GUIFocusControl->type == kGuiComboBox &&
          (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP ||
           message == WM_MOUSEWHEEL)) {
        GUIFocusControl->HandleMouse(message, px, py, wParam, lParam);
        return true;
      }
      if (message == WM_MOUSEMOVE && GUIHoverControl != nullptr &&
          !GUIHoverControl->ContainsPoint(px, py))
        GUIHoverControl->OnMouseLeave();
      SyncDialogLists(*this, message, px, py, wParam, lParam);

      // 5. and 6. The control under the point.
      CGUIControl* hit = GetControlAtPoint(px, py);
      // A hidden control under the point counts as empty space.
      if (hit != nullptr && hit->visible) {
        // The old button is reset before the new control handles the message, so a release over
        // another control finds it no longer pressed. It keeps the focus.
        if (GUIFocusControl != nullptr && GUIFocusControl != hit &&
            GUIFocusControl->type == kGuiButton) {
          GUIFocusControl->frameIndex = 0;
          static_cast<CGUIButton*>(GUIFocusControl)->pressed = 0;
        }
        GUIHoverControl = hit;
        hit->HandleMouse(message, px, py, wParam, lParam);
        ForwardAfterControlMouse(*this, message, wParam, lParam);
      } else {
        // 7. No control under the point.
        const bool inside = PtInRect(rect, px, py);
        if (message == WM_LBUTTONDOWN) {
          if (TakeEmptyLeftDown(*this, wParam, lParam)) return true;
          // A focused button or plain list box is let go even when another dialog owns it; other
          // types only when they are this dialog's. Clearing the scroll bar's state ends a thumb
          // drag along with the focus.
          if (CGUIControl* f = GUIFocusControl) {
            if (f->type == kGuiButton) {
              f->frameIndex = 0;
              static_cast<CGUIButton*>(f)->pressed = 0;
              GUIFocusControl = nullptr;
            } else if (f->type == kGuiListBox) {
              CGUIScrollBar& bar = static_cast<CGUIListBox*>(f)->scrollBar;
              bar.dragging = 0;
              bar.upArrowState = 0;
              bar.downArrowState = 0;
              f->OnFocusOut();
              GUIFocusControl = nullptr;
            } else if (HasControl(f)) {
              f->OnFocusOut();
              GUIFocusControl = nullptr;
            }
          }
          // Returning here leaves the focus already dropped, but skips the list resizing and step
          // 12.
          if (ApplyEmptyLeftDownRules(*this, px, py, inside)) return false;
          if (inside && !(id == kSkillDialogId && GUIFocusControl != nullptr))
            RowTooltipTarget.Clear();
        } else if (message == WM_MOUSEMOVE) {
          ForwardEmptyMove(*this, px, py, wParam, lParam);
          if (inside) {
            // These two dialogs keep the item tooltip while some control has the focus.
            if (id == kInventoryDialogId || id == 50512) {
              if (GUIFocusControl == nullptr) ItemTooltipTarget.Clear();
            } else {
              if (GUIHoverControl != nullptr && !GUIHoverControl->ContainsPoint(px, py))
                GUIHoverControl->OnMouseLeave();
              ItemTooltipTarget.Clear();
            }
          } else {
            // A move outside clears both targets, while one inside never touches the row tooltip
            // here.
            ItemTooltipTarget.Clear();
            RowTooltipTarget.Clear();
          }
        } else if (message == WM_MOUSEWHEEL) {
          CGUIControl* hovered = GUIHoverControl;
          if (hovered != nullptr && HasControl(hovered)) {
            if (CGUIScrollBar* bar = OwnScrollBar(hovered)) {
              // The division comes first: a delta of 240 with 3 lines per notch scrolls by -6, and
              // a delta of 60 by 0.
              const int32_t lines = static_cast<int32_t>(GetWheelScrollLines());
              bar->Scroll(-GetWheelDeltaWParam(wParam) / WHEEL_DELTA * lines);
            }
          }
        } else if (message == WM_RBUTTONDOWN) {
          ForwardEmptyRightDown(*this, wParam, lParam);
        }
      }

      // 8. Tail.
      ResizeListsInTail();
      // Moves stop here. Other mouse messages go on to step 12, so this dialog's focused control
      // gets them through MsgProc even after a HandleMouse call.
      if (message == WM_MOUSEMOVE) {
        UpdateHoverControl(px, py);
        return false;
      }
      if (message == WM_LBUTTONUP || message == WM_RBUTTONUP) {
        // While the popup shows, a button release on any dialog asks for the focus to return to
        // its entry box.
        CGUIDialog* popup = GetInputPopupPort().InputPopupDialog();
        if (popup != nullptr && popup->visible)
          if (CGUIControl* edit = popup->GetControl(kCountBoxEntry, kGuiIMEEditBox))
            popup->RequestFocus(edit);
      }
    }
  } else if (IsKeyMessage(message)) {
    // 11. Keys go to the focus control of this dialog.
    if (GUIFocusControl == nullptr) return false;
    // A key the control declines is offered to it again through MsgProc in step 12.
    if (HasControl(GUIFocusControl) && GUIFocusControl->HandleKeyboard(message, wParam, lParam))
      return true;
  }

  // 12. Default: the focus control of this dialog.
  if (GUIFocusControl != nullptr && HasControl(GUIFocusControl))
    return GUIFocusControl->MsgProc(message, wParam, lParam);
  return false;
}

namespace {
// On maps of this theme leaving a control clears its hover flag.
constexpr int32_t kHoverlessTheme = 77;
}  // namespace

// MsgProc has already made a visible control under the pointer the hover control, so the early
// return is the usual way out for it. Over empty space there is nothing to enter, and only the
// theme rule can apply.
void CGUIDialog::UpdateHoverControl(int32_t px, int32_t py) {
  CGUIControl* c = GetControlAtPoint(px, py);
  if (c == GUIHoverControl) return;
  if (c != nullptr) c->OnMouseEnter();
  if (GetMapLocationPort().CurrentTheme() == kHoverlessTheme && GUIHoverControl != nullptr &&
      GUIHoverControl->mouseOver)
    GUIHoverControl->mouseOver = 0;
}

}  // namespace vaelmoor
