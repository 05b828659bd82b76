/*
 * Toggles a box on the press rather than on the release, tells the dialog, and draws the frame for
 * the new state. It bypasses the push button's mouse handling and drawing, so no caption, press
 * action or click event comes from here. Some ids add side effects after the event, such as
 * showing a partner button or capturing the mouse until the release.
 */
#include "gui/gui_check_box.h"

#include "gui/auto_hunt_ids.h"
#include "gui/chat_ids.h"
#include "gui/chat_tab_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/hud_bar_ids.h"
#include "gui/item_operation_port.h"
#include "gui/local_player_port.h"
#include "gui/seance_album_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "gui/war_result_panic_ids.h"
#include "platform/window_messages.h"
#include "resources/sprite.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

// Options that a restricted player may not change.
bool IsLockedOption(uint32_t controlId) {
  // Switches 7, 8 and 9 are tested one by one, so nothing here relies on their ids following those
  // of 0 to 6.
  return (controlId >= kOptionsServerSwitch0Check && controlId <= kOptionsServerSwitch6Check) ||
         controlId == kOptionsServerSwitch9Check || controlId == kOptionsServerSwitch7Check ||
         controlId == kOptionsServerSwitch8Check;
}

const char16_t* TableText(int32_t textId) {
  return StringText(textId);
}

}  // namespace

CGUICheckBox::CGUICheckBox(CGUIDialog* owner) : CGUIButton(owner) {
  type = kGuiCheckBox;
  frameIndex = 0;
}

CGUICheckBox::~CGUICheckBox() = default;

// Stores the state and sends nothing; the mouse handling sends the event itself, which is why
// SetCheck stays silent.
void CGUICheckBox::SetCheckedInternal(uint8_t state, uint32_t) {
  checked = state;
}

void CGUICheckBox::UpdateRects() {
  // The base has to run first, because the box is cut from rcScreen. A control from x 100 to 220
  // and y 50 to 66 gets a box from x 100 to 116.
  CGUIControl::UpdateRects();
  SetRect(boxRect, rcScreen.left, rcScreen.top, rcScreen.left + (rcScreen.bottom - rcScreen.top),
          rcScreen.bottom);
}

bool CGUICheckBox::ContainsPoint(int32_t px, int32_t py) const {
  // The box is as wide as the control is high, so on a control narrower than that it reaches past
  // rcScreen and must be tested too.
  return PtInRect(rcScreen, px, py) || PtInRect(boxRect, px, py);
}

bool CGUICheckBox::HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t, int64_t) {
  if (!visible) return false;
  // For a restricted player a locked option never reaches the toggle below; a button message over
  // it shows a notice instead.
  if (IsLockedOption(id) && GetLocalPlayerPort().LocalPlayerRestricted()) {
    if (ContainsPoint(px, py) &&
        (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_LBUTTONUP))
      ShowSystemMessage(TableText(1073041), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                        0xFFFFFFFF);
    return true;
  }
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (!ContainsPoint(px, py)) return false;
      // While an item operation is in progress the press is left unhandled and the state stays as
      // it was.
      if (GetItemOperationPort().ItemOperationBusy()) return false;
      pressed = 1;
      if (!focus && id != kSkillIconStripFoldBox && dialog != nullptr) dialog->RequestFocus(this);
      // Toggled before the event, so the dialog's callback reads the new state.
      SetCheckedInternal(checked ? 0 : 1, 1);
      if (dialog != nullptr) dialog->SendEvent(kGuiEventCheckChanged, 1, this);
      // The first box governs the third button and the second box the fourth: checked hides it,
      // unchecked shows it. The state is read after the event, so a change made by the callback
      // counts.
      if (id == kPanicFirstCheckBox || id == kPanicSecondCheckBox) {
        if (CGUIDialog* d = FindDialog(kPanicDialogId))
          if (CGUIControl* b = d->GetControl(
                  id == kPanicFirstCheckBox ? kPanicThirdButton : kPanicFourthButton, kGuiButton))
            b->visible = checked ? 0 : 1;
      }
      if (id >= kChatFilterFirstBox && id <= kChatFilterAllianceBox) GuiMouseCaptured = 1;
      return true;
    case WM_LBUTTONUP:
      // The release is taken wherever the pointer is, as long as the press began here.
      if (!pressed) return false;
      pressed = 0;
      GuiMouseCaptured = 0;
      return true;
    default:
      return false;
  }
}

void CGUICheckBox::Render() {
  if (sprite == nullptr || dialog == nullptr) return;
  // In these places hovering looks the same as being checked.
  const bool hoverCounts = dialog->id == kChatTargetMenuDialogId ||
                           (id >= kSeanceFirstPageButton && id <= kSeanceLastPageButton);
  frameIndex = (checked || (hoverCounts && mouseOver)) ? 1 : 0;
  // A shop tab draws its category's frame (its value, from the store's list record), the frame
  // before it while checked.
  if (id >= kShopFirstTab && id <= kShopLastTab) frameIndex = value - (checked ? 1 : 0);
  // Opacity out of 255, about 90% when checked and 70% otherwise; only the chat filter boxes use
  // it.
  const uint8_t target = checked ? 229 : 178;
  const int32_t px = dialog->x + x;
  const int32_t py = dialog->y + y;
  if (id >= kChatFilterFirstBox && id <= kChatFilterLastBox) {
    // The port turns the target into the alpha to draw with now. An alpha of 178 gives the colour
    // 0xB2FFFFFF, white with only the opacity changed.
    const uint32_t alpha = GetChatTabPort().ChatTabAlpha(id, target);
    sprite->DrawFrameEx(static_cast<int32_t>(frameIndex), px, py, 1, 1.0f, 0.0f,
                        (alpha << 24) | 0xFFFFFF, 0.0f, 0.0f);
  } else if (id == kChatAlwaysShownBox) {
    // Frame 3 whatever the state, so this box looks the same checked or not.
    sprite->DrawFrameEx(3, px, py, 1, 1.0f, 0.0f, 0xFFFFFFFF, 0.0f, 0.0f);
  } else if (id == kAutoHuntSettingsTab || id == kAutoHuntGuideTab ||
             (id >= kAutoHuntOption75 && id <= kAutoHuntOption25)) {
    sprite->DrawFrameEx(static_cast<int32_t>(frameIndex), px, py, 1, 1.0f, 0.0f,
                        (static_cast<uint32_t>(dialog->opacity) << 24) | 0xFFFFFF, 0.0f, 0.0f);
  } else {
    sprite->DrawFrame(static_cast<int32_t>(frameIndex), px, py);
  }
}

}  // namespace vaelmoor
