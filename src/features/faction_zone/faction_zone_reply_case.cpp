/*
 * Ends the player's part through Update before calling Reset, since Reset clears the State and
 * ActionBlock that Update reads.
 */
#include "features/faction_zone/faction_zone_reply_case.h"

#include "features/features_state.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {

bool FactionZoneReplyCase::OnGuiEvent(GuiEvent& event) {
  FactionZoneEvent& zone = GetFeaturesState().FactionZone;
  zone.Update(-1, -1);
  zone.Reset();
  HideOwnerDialogResetHover(event.control);
  return true;
}

}  // namespace vaelmoor
