#pragma once

#include <cstdint>

#include "ui/dialogs/party_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The messenger window's cases and those of the windows that hang off it (the chat rooms, the
// block list's name box, the mentor dialogs, the party page and the letter item dialog), with
// the message-box replies of these features. Most hand the click to the window's control
// handlers; the page tabs, the friend list's view button, the block questions, the room form's
// cancel, the party leave, the letter item's receive, the follower leave reply and the chat
// room's leave do more here. Main thread.
class MessengerWindowCase final : public GuiEventHandler {
 public:
  // The ids of single cases; the row ranges follow.
  static constexpr uint32_t kIds[] = {kPartyLeaveButton,
                                      71301,
                                      71302,
                                      71303,
                                      71304,
                                      71305,
                                      71306,
                                      71307,
                                      71308,
                                      71313,
                                      71316,
                                      71317,
                                      71318,
                                      71319,
                                      71320,
                                      71321,
                                      71337,
                                      71341,
                                      71342,
                                      71343,
                                      71344,
                                      71347,
                                      71348,
                                      71353,
                                      71354,
                                      71358,
                                      71362,
                                      71364,
                                      71417,
                                      71421,
                                      71427,
                                      71442,
                                      71446,
                                      71447,
                                      71449,
                                      71450,
                                      71453,
                                      71456,
                                      71457,
                                      71460,
                                      71448,
                                      71451,
                                      71452,
                                      71461,
                                      71475,
                                      71477,
                                      71485,
                                      71486,
                                      71489,
                                      71494,
                                      71495,
                                      71496,
                                      71497,
                                      71499,
                                      71518,
                                      71520,
                                      71535,
                                      71540,
                                      71541,
                                      71566,
                                      71576,
                                      71578,
                                      71583,
                                      71590};
  // The letter list's row check boxes and the chat room's member slots.
  static constexpr uint32_t kRowChecksFirst = 71403;
  static constexpr uint32_t kRowChecksLast = 71413;
  static constexpr uint32_t kRoomSlotsFirst = 71506;
  static constexpr uint32_t kRoomSlotsLast = 71515;
  // The letter lists' item row buttons, received then sent.
  static constexpr uint32_t kLetterItemRowsFirst = 71378;
  static constexpr uint32_t kLetterItemRowsLast = 71399;

  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
