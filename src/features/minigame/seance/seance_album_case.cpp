/*
 * Guards the card album's button: the map checks run first and end the click with a red notice,
 * the tutorial guard ends it without a notice from here, and only then is the album toggled and
 * focus handed over.
 */
#include "features/minigame/seance/seance_album_case.h"

#include "features/minigame/seance/seance_card_album.h"
#include "gamedata/event_map_rules.h"
#include "gui/feature_window_port.h"
#include "gui/gui_manager.h"
#include "objects/event_map_port.h"
#include "state/ride_map_port.h"
#include "tables/map_location_port.h"
#include "ui/dialogs/text_boxes.h"
#include "ui/events/info_window_case.h"

namespace vaelmoor {

void OnAlbumToggleButton() {
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  if (GetFeatureWindowPort().IsTraGrMap() && GetRideMapPort().MapEventFlag())
    return AddTextNotice(1065264, 255, 0, 0, 1600);
  if (GetEventMapPort().ChaosWarState() == 1 && IsChaosWarMap(theme, stage))
    return AddTextNotice(1065197, 255, 0, 0, 1600);
  if (IsChaosServerWarLobby(theme, stage) || IsChaosServerWarStage(theme, stage))
    return AddTextNotice(1065207, 255, 0, 0, 1600);
  if (TutorialGuardRefuses()) return;
  SeanceCardAlbum& album = GetSeanceCardAlbum();
  album.ToggleAlbum();
  // TopDialog is asked after the toggle, so the answer already reflects the album's new
  // visibility.
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusIn();
  album.albumWindow.focus = 1;
}

bool SeanceAlbumCase::OnGuiEvent(GuiEvent& event) {
  if (event.id == kAlbumButton) OnAlbumToggleButton();
  // The result is true for other ids as well.
  return true;
}

}  // namespace vaelmoor
