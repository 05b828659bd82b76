#pragma once

#include <cstdint>

#include "gui/mini_game_ids.h"
#include "gui/qwkeeper_ids.h"
#include "ui/dialogs/mini_game_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

class KeeperGamePort;

// The game keeper takes a command when no delay runs and its state is 2, 6 or 9; a command
// starts a delay of 400 ticks.
bool CanTakeInput(KeeperGamePort& game);
void SetDelay(KeeperGamePort& game);

// The omok window and its questions, the appendix game window with its room dialog, the world
// map's route answer and the game keeper window's buttons. Main thread.
class BoardGameCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kMiniGameChoiceOkButton,
                                      kMiniGameRoomMakeButton,
                                      29213,
                                      29216,
                                      29219,
                                      29221,
                                      29222,
                                      kOmokExitButton,
                                      kOmokExitYes,
                                      29237,
                                      29238,
                                      29240,
                                      29245,
                                      29248,
                                      kKeeperOnePlayerExit,
                                      kKeeperOnePlayerStart,
                                      kKeeperTwoPlayerExit,
                                      kKeeperTwoPlayerStart,
                                      kKeeperTwoPlayerReady,
                                      29285,
                                      kKeeperGetOut,
                                      kKeeperRankingToday,
                                      kKeeperRankingTotal,
                                      kKeeperRankingRequest};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
