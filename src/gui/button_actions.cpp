/*
 * Runs the special press, release and chat-resize cases of single buttons, chosen by control id.
 * The press and release entry points return true when the id was handled here and false to leave
 * it to the caller. Two gestures span several calls: pressing the chat size handle raises global
 * drag flags and ChatResizeStep then turns mouse movement into row steps, while pressing the throw
 * button marks it held and its release judges the hit.
 */
#include "gui/button_actions.h"

#include <cstdlib>
#include <string>

#include "gui/card_album_port.h"
#include "gui/character_hud_ids.h"
#include "gui/chat_ids.h"
#include "gui/chat_window_port.h"
#include "gui/event_league_ids.h"
#include "gui/feature_window_port.h"
#include "gui/field_request_port.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/inventory_expand_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/musa_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/own_state_port.h"
#include "gui/pet_toy_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "platform/format.h"
#include "platform/window_messages.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

// Start value of button 71020's countdown; while that is above zero, another press sends no
// request.
constexpr int32_t kWarCountdownFrames = 2400;

void SendChaosWarWindowRequest(uint32_t open) {
  GetFieldRequestPort().SendChaosWarWindowRequest(open);
}

void RefusePopup(int32_t textId) {
  ShowSystemMessage(StringText(textId), kPlainNoticeKind, 1, 0, 0, 0, 1, 8.0f, 53.0f, 0xFFFFFFFF);
}

// Moves window `from` of the war pair to the other one's position.
void MoveWarWindow(CGUIDialog* from, CGUIDialog* to) {
  // With either window missing nothing moves, and callers still go on to send their request.
  if (from == nullptr || to == nullptr) return;
  from->x = to->x;
  from->y = to->y;
  from->UpdateRect();
}

// Both ends count as inside, so a new id numbered between two limits is caught as well.
bool InRange(uint32_t id, uint32_t low, uint32_t high) {
  return id >= low && id <= high;
}

bool IsCardAlbumReleaseId(uint32_t id) {
  switch (id) {
    case kCharacterInfoAlbumUpButton:
    case kCharacterInfoAlbumDownButton:
    case 70532:
    case 70534:
    case 70551:
    case 70552:
    case 70554:
    case 70555:
    case 70560:
    case 70561:
    case 70562:
      return true;
    default:
      return InRange(id, 49210, 49216);
  }
}

// Release of 11048: the bag extension choices. False when refused.
bool OpenBagExtensionChoices() {
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  // Stages 55 to 64 of theme 102, both included, refuse before the dialog is touched.
  if (theme == 102 && stage >= 55 && stage <= 64) {
    MainNoticeLines.AddLine(StringText(1010141), 255, 0, 0, 1600);
    return false;
  }
  CGUIDialog* choices = FindDialog(kInventoryExpandDialogId);
  if (choices != nullptr)
    for (uint32_t id = kInventoryExpandFirstOption; id <= kInventoryExpandLastOption; ++id)
      if (CGUIRadioButton* radio = choices->GetRadioButton(id)) {
        // Every option is hidden and unchecked first, because the code below only turns options on
        // and would otherwise leave those of an earlier level showing.
        radio->visible = 0;
        radio->SetChecked(false, true, 0);
      }

  // The checked bag tab as a signed byte: no tab checked (255) reads as -1, which has no level
  // and no tab name of its own.
  int8_t tab = -1;
  int8_t level = -1;
  if (CGUIDialog* inventory = FindDialog(kInventoryDialogId))
    if (auto* list = static_cast<CGUIInvenListBox*>(
            inventory->GetControl(kInventoryGrid, kGuiInvenListBox))) {
      tab = static_cast<int8_t>(list->GetSelectedBagTab());
      level = list->GetPocketExtension(tab);
    }
  // A missing dialog is not a refusal, so this still returns true.
  if (choices == nullptr) return true;

  auto show = [choices](uint32_t id) {
    if (CGUIRadioButton* radio = choices->GetRadioButton(id)) radio->visible = 1;
  };
  // Levels 0 to 4 show two options and levels 5 to 7 show one. Level 2 shows the third plain and
  // third item option; level 6 shows the second multi-item option. Any other level shows none.
  if (level >= 0 && level <= 4) {
    show(kInventoryExpandFirstOption + level);
    show(kInventoryExpandFirstItemOption + level);
  } else if (level >= 5 && level <= 7) {
    show(kInventoryExpandFirstMultiItemOption + (level - 5));
  }
  if (CGUIStatic* label = choices->GetStatic(kInventoryExpandLabel)) {
    // The table's text is a format: it passes the checked formatter with its one argument.
    const char16_t* tabName = tab >= 0 ? StringText(110900 + tab) : u"";
    char16_t buffer[256] = {};
    FormatToBufferW(buffer, 256, StringText(110012), tabName);
    label->SetTextNoResize(buffer);
  }
  if (CGUIStatic* marker = choices->GetStatic(kInventoryExpandMarker)) {
    // Each level moves the marker down 23 units: level 0 gives y 155 and level 3 gives 224. Above
    // level 7 it is hidden.
    marker->SetLocation(marker->x, level * 23 + 155);
    marker->visible = level <= 7 ? 1 : 0;
  }
  // This toggles, so a second click on the button closes the choices again.
  choices->SetVisible(choices->visible ? 0 : 1);
  choices->focus = 1;
  choices->Refresh();
  return true;
}

}  // namespace

bool ButtonPressAction(CGUIButton& button) {
  FeatureWindowPort& features = GetFeatureWindowPort();
  switch (button.id) {
    case kChatSizeHandle:
      ChatResizeDragActive = 1;
      GuiMouseCaptured = 1;
      return true;
    case kChatTargetButton:
      if (CGUIDialog* target = FindDialog(kChatTargetMenuDialogId)) {
        target->RequestFocus(&button);
        target->focus = 1;
      }
      return true;
    case kPetBarFusionButton:
      // A running cooldown gives just a notice line; otherwise a question opens under kind 70609
      // instead of the plain kind RefusePopup uses.
      if (GetOwnStatePort().PetActionCooldown() > 0)
        MainNoticeLines.AddLine(StringText(1020032), 255, 0, 0, 1600);
      else
        ShowSystemMessage(StringText(1020059), 70609, 1, 0, 0, 0, 1, 8.0f, 53.0f, 0xFFFFFFFF);
      return true;
    case 71019:
      if (features.ChaosServerWarState() > 0) {
        CGUIDialog* first = features.ChaosServerWarWindow(0);
        // The window takes its partner's position before the request goes out, so it appears where
        // the other one stood. The request is skipped if the window is already visible.
        MoveWarWindow(first, features.ChaosServerWarWindow(1));
        if (first == nullptr || !first->visible) SendChaosWarWindowRequest(1);
      } else {
        RefusePopup(1065215);
      }
      return true;
    case 70979: {
      CGUIDialog* second = features.ChaosServerWarWindow(1);
      MoveWarWindow(second, features.ChaosServerWarWindow(0));
      if (second == nullptr || !second->visible) SendChaosWarWindowRequest(0);
      return true;
    }
    case 71020:
      // The countdown is restarted here but not decreased here. A press during it is still
      // reported as handled.
      if (button.countdown <= 0) {
        SendChaosWarWindowRequest(1);
        button.countdown = kWarCountdownFrames;
        button.countdownActive = 1;
      }
      return true;
    case kYutNoriThrowButton:
      features.SetBoardGameThrowHeld();
      return true;
    default:
      return false;
  }
}

// Returns true when the id had a release action. *raiseEvent is written on every path, even when
// the result is false; it ends false only for the bag extension button and the card album ids.
bool ButtonReleaseAction(CGUIButton& button, uint64_t wParam, int64_t lParam, bool* raiseEvent) {
  *raiseEvent = true;
  const uint32_t id = button.id;
  FeatureWindowPort& features = GetFeatureWindowPort();
  if (id == kInventoryExtendButton) {
    *raiseEvent = false;
    // The result is ignored: a refused opening has already shown its notice, and the click counts
    // as handled either way.
    OpenBagExtensionChoices();
    return true;
  }
  if (IsCardAlbumReleaseId(id)) {
    GetCardAlbumPort().CardAlbumMouse(id, WM_LBUTTONUP, wParam, lParam);
    *raiseEvent = false;
    return true;
  }
  if (id == kSoulListUpButton || id == kSoulListDownButton ||
      InRange(id, kSoulEquipButton, kSoulHelpButton)) {
    features.RefreshMusaWindow(static_cast<int32_t>(id), WM_LBUTTONUP, wParam, lParam);
    return true;
  }
  if (id == 70827) {
    // The dialog is closed only if it is showing, but the reset below runs regardless.
    if (CGUIDialog* result = features.GambleResultDialog(); result != nullptr && result->visible)
      result->SetVisible(0);
    features.ResetGamble();
    return true;
  }
  if (id == kYutNoriThrowButton) {
    int32_t gauge = 0;
    int32_t target = 0;
    uint8_t hit = 0;
    if (features.BoardGamePositions(&gauge, &target)) {
      CGUIDialog* board = FindDialog(kYutNoriBoardDialogId);
      const int64_t left = board != nullptr ? board->x : 0;
      // The board's left edge is added to both sides, so it cancels out and a missing board (left
      // 0) does not change the outcome. The hit zone is six positions wide, ends included: with
      // target 600, gauge values 24 to 29 hit.
      const int64_t point = left + gauge + 576;
      hit = (point >= left + target && point <= left + target + 5) ? 1 : 0;
    }
    // Without positions hit stays 0, yet the release is still passed on so that the press has its
    // counterpart.
    features.ReleaseBoardGameThrow(hit);
    return true;
  }
  return false;
}

void ChatResizeStep(CGUIButton& button) {
  (void)button;
  // Upward movement counts as positive. The sum is kept between calls so that moves smaller than a
  // row add up.
  ChatResizeAccumulator += GuiMouse.previousY - GuiMouse.y;
  CGUIDialog* chat = FindDialog(kChatWindowDialogId);
  if (CGUIDialog* top = FindDialog(kGameInfoTabDialogId); top != nullptr && chat != nullptr) {
    // When the upper window is near the top of the screen and the gap between it and the chat is
    // under 10, further growth stops; downward movement still passes.
    if (top->y < 10 && chat->y - top->height - top->y < 10 && ChatResizeAccumulator > 0) return;
  }
  int32_t rowHeight = 0;
  if (chat != nullptr)
    if (auto* list = static_cast<CGUIListBox*>(chat->GetControl(kChatList, kGuiListBox)))
      rowHeight = list->rowHeight;
  int32_t step = 0;
  // Only whole rows are applied, and the sum must exceed one row. With rows of 15, a sum of 40
  // gives a step of 30 and leaves 10; -40 gives -30 and leaves -10. A row height of 0, as when the
  // list is missing, skips the division and gives step 0.
  if (rowHeight > 0 && std::abs(ChatResizeAccumulator) > rowHeight)
    step = (ChatResizeAccumulator / rowHeight) * rowHeight;
  GetChatWindowPort().ResizeChatWindow(step);
  ChatResizeAccumulator -= step;
}

}  // namespace vaelmoor
