/*
 * Keeps the alpha of the chat's filter boxes and flips the channel flags behind them. Slot turns a
 * box id into an index of the fade array; FadeFilterBox moves that value by the hover test, while
 * FadeValue reads it unchanged. The filter click touches no fade: it edits the stage's presets and
 * then saves the settings.
 */
#include "ui/dialogs/chat_window.h"

#include <algorithm>

#include "core/process_owned.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "stage/chat_history.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "ui/chat_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/game_ui_settings.h"

namespace vaelmoor {
namespace {

// The boxes' left-to-right order.
constexpr int32_t kBoxOrder[] = {kChatFilterFirstBox, kChatFilterWhisperBox,  kChatFilterPartyBox,
                                 kChatFilterGuildBox, kChatFilterAllianceBox, kChatFilterTab5Box,
                                 kChatFilterLastBox};
constexpr int32_t kFadeStep = 5;

}  // namespace

void ChatWindow::ResetFade() {
  fade_.fill(229);
  GetChatDialogs().DropLeadingBlankChatLine(kChatList);
}

// Gives -1 for an id that is no filter box; callers must test for it before indexing.
int32_t ChatWindow::Slot(int32_t boxId) {
  for (size_t i = 0; i < std::size(kBoxOrder); ++i)
    if (kBoxOrder[i] == boxId) return static_cast<int32_t>(i);
  return -1;
}

int32_t ChatWindow::FadeFilterBox(int32_t boxId, int32_t maximum) {
  const int32_t slot = Slot(boxId);
  if (slot < 0) return 0;
  int32_t v = fade_[static_cast<size_t>(slot)];
  const bool hovered = IsChatAreaHovered();
  if (hovered && v < maximum) v += kFadeStep;
  if (!hovered && v > 0) v -= kFadeStep;
  // The step may overshoot. With maximum 178, a hovered 174 becomes 179 and is cut to 178;
  // unhovered, 4 becomes -1 and is cut to 0. A box whose maximum drops from 229 to 178 is cut at
  // once, without fading. A negative maximum counts as 0, since std::clamp needs its upper bound
  // not below its lower one.
  v = std::clamp(v, 0, std::max(maximum, 0));
  fade_[static_cast<size_t>(slot)] = v;
  return v;
}

int32_t ChatWindow::FadeValue(int32_t boxId) const {
  const int32_t slot = Slot(boxId);
  return slot < 0 ? 0 : fade_[static_cast<size_t>(slot)];
}

ChatWindow& ActiveChatWindow() {
  return ProcessOwned<ChatWindow>();
}

bool IsChatAreaHovered() {
  const CGUIControl* hovered = GUIHoverControl;
  if (hovered == nullptr) return GuiMouseCaptured != 0;
  const uint32_t id = hovered->id;
  return (id >= kChatList && id <= 20008) || id == kChatListFrame || id == kChatSizeHandle ||
         (id >= kChatFilterFirstBox && id <= kChatFilterLastBox) || id == kTradeChatList;
}

int32_t ChatFadeStep(int32_t value, int32_t maximum) {
  const bool hovered = IsChatAreaHovered();
  if (hovered && value < maximum) return kFadeStep;
  if (!hovered && value > 0) return -kFadeStep;
  return value;
}

void ToggleChatChannelFilter(int32_t controlId, int32_t channel) {
  if (g_pMyStage == nullptr || channel < 0 || channel > 6) return;
  const int32_t mode = g_pMyStage->Chat().ChatTab;
  auto& presets = g_pMyStage->Chat().ChatTabFilterPresets;
  // A mode outside 0 to 6 has no row of flags, so nothing is flipped.
  if (mode >= 0 && mode <= 6) {
    uint8_t& flag = presets[static_cast<size_t>(mode)][static_cast<size_t>(channel)];
    flag = flag == 0 ? 1 : 0;
  }
  // The flip may just have cleared the mode's own channel: with mode 2 and channel 2 the flag goes
  // from 1 to 0 and back to 1 here. This must precede the save, or the cleared flag would be
  // stored.
  if (mode == channel) {
    CGUIControl* box =
        GetChatDialogs().FilterBar().GetControlById(static_cast<uint32_t>(controlId));
    if (auto* check = dynamic_cast<CGUICheckBox*>(box)) check->SetCheckedInternal(1, 0);
    presets[static_cast<size_t>(channel)][static_cast<size_t>(channel)] = 1;
  }
  SaveGameUISettings();
}

}  // namespace vaelmoor
