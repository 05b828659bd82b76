#include "features/minigame/seance/seance_album_adapter.h"

#include "features/minigame/seance/seance_card_album.h"

namespace vaelmoor {

bool SeanceAlbumAdapter::IsEnabled() {
  return GetSeanceCardAlbum().QuickReady != 0;
}

bool SeanceAlbumAdapter::IsCardApplied() {
  return GetSeanceCardAlbum().CardUseBusy != 0;
}

void SeanceAlbumAdapter::MarkCardApplied() {
  GetSeanceCardAlbum().CardUseBusy = 1;
}

int32_t SeanceAlbumAdapter::GetEquippedCard(int32_t slot) {
  return GetSeanceCardAlbum().GetEquippedCard(slot);
}

void SeanceAlbumAdapter::PlaceButtons() {
  GetSeanceCardAlbum().PlaceButtons();
}

bool CardAlbumAdapter::CardAlbumShown() {
  return GetSeanceCardAlbum().IsShown();
}

void CardAlbumAdapter::EquippedCardValues(int32_t* first, int32_t* second) {
  const SeanceCardAlbum& album = GetSeanceCardAlbum();
  *first = album.GetEquippedCardValue(0);
  *second = album.GetEquippedCardValue(1);
}

}  // namespace vaelmoor
