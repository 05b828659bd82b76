#include "features/minigame/seance/seance_album_case.h"

#include "features/minigame/seance/seance_card_album.h"

namespace vaelmoor {

bool SeanceAlbumCase::OnGuiEvent(GuiEvent& event) {
  if (event.id == kAlbumButton) GetSeanceCardAlbum().ToggleAlbum();
  return true;
}

}  // namespace vaelmoor
