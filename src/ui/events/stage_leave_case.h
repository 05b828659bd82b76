#pragma once

#include <array>
#include <cstdint>

#include "ui/dialogs/system_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The flags the leave flows set for the stage's leave sequence. Main thread.
struct LeaveFlowState {
  // The leave was asked for by the client; the stage's answer to the local reply reads it.
  uint8_t LeaveStageFlag = 0;
  // Set at the end of every flow; the stage never runs on after it.
  uint8_t StageEnding = 0;
  // Set by the character-select flows; character selection reads and clears it.
  uint8_t ReturnToCharSelect = 0;
};

LeaveFlowState& GetLeaveFlowState();

// Quitting the client from the system menu (17014, 16023, 37601) and returning to character
// selection (17015, 16021, 37603): the refusal checks, the questions, and the teardown that
// hands a local leave reply to the stage. Main thread.
class StageLeaveCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {17014, 16023, 37601, kSystemMenuChannelSelectButton,
                                      16021, 37603};
  bool OnGuiEvent(GuiEvent& event) override;
};

// The battle-server leave to character selection (30048 in state 1, 30064): the return's
// checks and questions without the assistant and event stops, and its teardown without the
// wait, ended by the two flags.
void StartBattleLeave(GuiEvent& event);
// The move to the all-server battle once asked (30061): the teardown, the server-move flag,
// the local reply and the stage's transfer countdown.
void FinishServerMove();
// The leave for a channel move (the fate-war window's channel button): the guild war ends,
// the same teardown with the re-login asked for and the local reply, then the stage's loading
// countdown of 400 updates and the letter bell's running byte cleared; the channel to enter is
// set by the caller. The channel change confirmation tells the field server (message 1027)
// before the local reply.
void LeaveForChannelMove(bool tellChannelChange);

// A running screen-video capture stops (the capture toggles with the chosen preset).
void StopVideoCapture();

// The 16-byte leave reply the flows build instead of the server: type 201, serial 0, result 1.
std::array<uint8_t, 16> LocalLeaveReply();

}  // namespace vaelmoor
