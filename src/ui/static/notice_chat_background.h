#pragma once

#include <cstdint>

#include "ui/static/static_case_table.h"

namespace vaelmoor {

class CGUIStatic;

// The two overlays at the bottom left: the notice window (19400) with its tab that folds the
// panel, the panel that darkens under the mouse and the six notice lines above it; and the chat
// dialog's (20000) background that fades with the mouse and its bottom strip. Main thread.
class NoticeChatBackground final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

// One frame of the chat background's alpha: 180 while the chat-show setting is on, else 5 up
// while the chat is hovered and 5 down while not (the chat fade step), within 0..180.
int32_t NextChatBackgroundAlpha(int32_t alpha, bool chatShown);

}  // namespace vaelmoor
