#pragma once

#include <array>
#include <cstdint>

#include "gui/chat_ids.h"

namespace vaelmoor {

// The chat window's fade and channel filters: one fade value per filter box (22101 to 22107,
// kept in the boxes' left-to-right order), which climbs while the chat area is hovered and falls
// when it is not. Main thread.
class ChatWindow {
 public:
  static constexpr int32_t kFirstBox = kChatFilterFirstBox;
  static constexpr int32_t kLastBox = kChatFilterLastBox;

  // The stage's start: every box fully shown.
  void ResetFade();
  // The box's draw alpha this frame: 5 nearer the maximum (229 checked, 178 not) while hovered,
  // 5 nearer 0 when not, clamped to 0..maximum; 0 for an id outside the boxes.
  int32_t FadeFilterBox(int32_t boxId, int32_t maximum);
  int32_t FadeValue(int32_t boxId) const;

 private:
  static int32_t Slot(int32_t boxId);
  std::array<int32_t, 7> fade_{229, 229, 229, 229, 229, 229, 229};
};

// The one chat window of the run.
ChatWindow& ActiveChatWindow();

// Whether the chat area counts as hovered: the hovered control is one of the chat's (20002 to
// 20008, 20010, 20012, 22101 to 22107, the trade chat 25010), or none is hovered while a chat
// control is held.
bool IsChatAreaHovered();
// The step a chat background's fade value takes this frame (the caller adds and clamps).
int32_t ChatFadeStep(int32_t value, int32_t maximum);
// A filter box's click: flips the current chat mode's flag of the channel; a mode always shows
// its own channel, so that box stays checked. The presets are saved with the UI settings.
void ToggleChatChannelFilter(int32_t controlId, int32_t channel);

}  // namespace vaelmoor
