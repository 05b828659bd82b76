#include "features/minigame/event_games_adapter.h"

#include "features/minigame/gamble_system.h"

namespace vaelmoor {

bool EventGamesAdapter::GambleOpen() {
  const GambleSystem* wheel = GetGambleSystem();
  return wheel != nullptr && wheel->IsOpen();
}

}  // namespace vaelmoor
