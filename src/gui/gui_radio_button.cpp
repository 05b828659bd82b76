/*
 * Keeps one button of a group checked and adds the special cases tied to certain ids and groups. A
 * left press passes the checks that can refuse it, then takes focus, clears the group, checks the
 * button and reports the change to the dialog. Mouse moves drive hover previews, and the
 * messenger's preview shares MessengerMenuHoverId with CGUIManager::DispatchMouse, which undoes it
 * on the next move.
 */
#include "gui/gui_radio_button.h"

#include "device/auto_hunt_port.h"
#include "device/sound_front_ends.h"
#include "gui/auto_hunt_ids.h"
#include "gui/card_album_port.h"
#include "gui/free_warp_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/item_drag_state.h"
#include "gui/messenger_window_ids.h"
#include "gui/seance_album_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "platform/window_messages.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {
bool IsCardAlbumRadio(uint32_t c) {
  return c == kSeanceTabButton1 || c == kSeanceTabButton0 ||
         (c >= kSeanceFirstPageButton && c <= kSeanceLastPageButton);
}
}  // namespace

CGUIRadioButton::CGUIRadioButton(CGUIDialog* owner) : CGUICheckBox(owner) {
  type = kGuiRadioButton;
  frameIndex = 0;
}

CGUIRadioButton::~CGUIRadioButton() = default;

void CGUIRadioButton::SetChecked(uint8_t state, uint8_t clearGroup, uint32_t) {
  // The group is cleared before the own state is stored, since this button may belong to it and
  // would lose its check again. With clearGroup 0 the siblings keep theirs, which the messenger's
  // hover preview needs.
  if (state && clearGroup && dialog != nullptr) dialog->ClearRadioButtonGroup(group);
  checked = state;
}

bool CGUIRadioButton::ContainsPoint(int32_t px, int32_t py) const {
  return PtInRect(rcScreen, px, py);
}

bool CGUIRadioButton::HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                                  int64_t lParam) {
  if (!visible) return false;
  switch (message) {
    case WM_MOUSEMOVE: {
      const bool inside = ContainsPoint(px, py);
      // In these two groups hovering alone clears the group's checks, without checking this
      // button.
      if ((group == 100 || group == 200) && inside) {
        if (dialog != nullptr) dialog->ClearRadioButtonGroup(group);
        OnMouseEnter();
        frameIndex = 1;
      }
      if (inside && id >= kMessengerSortRadio0 && id <= kMessengerSortRadio5) {
        OnMouseEnter();
        frameIndex = 1;
        // Noted so that the next move can uncheck the entry, unless it is the one really selected.
        MessengerMenuHoverId = static_cast<int32_t>(id);
        if (CGUIDialog* messenger = FindDialog(kMessengerDialogId))
          if (CGUIRadioButton* entry = messenger->GetRadioButton(id)) entry->SetChecked(1, 0, 0);
      }
      return false;
    }
    case WM_LBUTTONDOWN: {
      if (!ContainsPoint(px, py)) return false;
      // The card album can refuse a press on its own buttons, which then changes nothing.
      if (IsCardAlbumRadio(id) &&
          !GetCardAlbumPort().CardAlbumMouse(id, WM_LBUTTONDOWN, wParam, lParam))
        return false;
      // While auto hunt runs its options are locked: the player gets a notice, and the earlier
      // choice stays checked.
      if (id >= kAutoHuntOption75 && id <= kAutoHuntOption25 &&
          GetAutoHuntPort().AutoHuntRunning()) {
        const char16_t* text = StringText(111106);
        ShowSystemMessage(text, kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF);
        return false;
      }
      if (!focus && dialog != nullptr) dialog->RequestFocus(this);
      // Switching storage tabs drops the reference to the held item before the dialog hears of the
      // change.
      if (id >= kStorageFirstTab && id <= 24020) HeldItemRef.Clear();
      if (dialog != nullptr) dialog->ClearRadioButtonGroup(group);
      checked = 1;
      // Copied because the event's handler may rebuild the dialog and this button with it; nothing
      // after SendEvent may read a member.
      const uint32_t myId = id;
      if (dialog != nullptr) dialog->SendEvent(kGuiEventRadioChanged, 1, this);
      // The monster dictionary's tabs skip the click sound here.
      if (!((myId >= kMonsterDictionaryTab0 && myId <= kMonsterDictionaryTab7) ||
            myId == kMonsterDictionaryTab8))
        PlaySound2D(401, "sound/Ui_Effect/UI_buttonselect.wav", 0, 0);
      return true;
    }
    case WM_RBUTTONDOWN:
      // The album's answer is ignored, and a right press never changes the selection.
      if (IsCardAlbumRadio(id))
        GetCardAlbumPort().CardAlbumMouse(id, WM_RBUTTONDOWN, wParam, lParam);
      return false;
    default:
      return false;
  }
}

}  // namespace vaelmoor
