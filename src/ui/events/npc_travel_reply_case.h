#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The move out of an instance dungeon to the exit point of the NPC it was entered by (theme 199
// for an NPC without its own); the NPC id goes out as the warp argument.
void OnNpcTravelReply(int32_t npcId);

// The yes-reply 49124 of the NPC dialog's leave question (kind 49123): the script's NPC id is
// asked first, then the NPC dialog and the box close and the move is requested. Main thread.
class NpcTravelReplyCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kId = 49124;
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
