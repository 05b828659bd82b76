#include "features/minigame/event_games_adapter.h"

#include "features/minigame/gamble_system.h"
#include "features/minigame/seance/seance_card_album.h"

namespace vaelmoor {

bool EventGamesAdapter::GambleOpen() {
  const GambleSystem* wheel = GetGambleSystem();
  return wheel != nullptr && wheel->IsOpen();
}

int32_t EventGamesAdapter::EquippedCard(int32_t slot) {
  return GetSeanceCardAlbum().GetEquippedCard(slot);
}

int32_t EventGamesAdapter::EquippedCardExtra(int32_t slot) {
  return GetSeanceCardAlbum().GetEquippedCardExtra(slot);
}

}  // namespace vaelmoor
