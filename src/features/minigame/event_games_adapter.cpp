#include "features/minigame/event_games_adapter.h"

#include "features/minigame/fatewar/fate_war_status.h"
#include "features/minigame/gamble_system.h"

namespace vaelmoor {

bool EventGamesAdapter::GambleOpen() {
  const GambleSystem* wheel = GetGambleSystem();
  return wheel != nullptr && wheel->IsOpen();
}

bool EventGamesAdapter::IsFateWarActiveHere() {
  return vaelmoor::IsFateWarActiveHere();
}

}  // namespace vaelmoor
