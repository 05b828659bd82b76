#pragma once

#include <cstdint>

#include "gui/minimap_ids.h"
#include "gui/shop_window_ids.h"
#include "ui/chat_dialogs.h"
#include "ui/dialogs/minimap_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The chat window's target button and target menu, the chat filter bar's channel boxes, the
// NPC shops' close button, the minimap's size buttons and tabs, the name menus'
// buttons, the channel change question's OK and the two empty controls. Main thread.
class ChatShopControlsCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {20102,
                                      20103,
                                      kChatTargetButton,
                                      kChatTargetTab1,
                                      kChatTargetTab2,
                                      kChatTargetWhisper,
                                      kChatTargetTab4,
                                      kChatTargetTab5,
                                      kChatTargetAll,
                                      kChatTargetTab6,
                                      kChatFilterFirstBox,
                                      kChatFilterGuildBox,
                                      kChatFilterPartyBox,
                                      kChatFilterWhisperBox,
                                      kChatFilterAllianceBox,
                                      kChatFilterTab5Box,
                                      kChatFilterLastBox,
                                      kShopOutButton,
                                      kMinimapEnlargeButton,
                                      kMinimapShrinkButton,
                                      kMinimapWorldMapButton,
                                      kMinimapChannelYes,
                                      kMinimapGuildButton,
                                      kMinimapFriendWhisperButton,
                                      kMinimapFriendLetterButton,
                                      kMinimapFriendChatButton,
                                      kMinimapAreaWhisperButton,
                                      kMinimapQuestHelperTab,
                                      kMinimapNpcSearchTab};
  bool OnGuiEvent(GuiEvent& event) override;
};

// Unchecks the filter bar's seven channel boxes, then checks those a chat mode's filter row
// sets; -1 (no mode) leaves them all unchecked. The always-shown box 22108 is not touched.
void ApplyChatTabFilter(int32_t mode);
// Back to the all-chat target: the whisper-name edit 37065 leaves the message box, the caption
// 22009 empties, mode 0 with its filter, the chat list 20002 shown.
void ResetChatTarget();

}  // namespace vaelmoor
