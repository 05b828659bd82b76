/*
 * Passes soul time to and from the shared ViewedPlayerInfo record.
 */
#include "ui/static/viewed_soul_time_adapter.h"

#include "field/field_server.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {

bool ViewedSoulTimeAdapter::ViewingOtherPlayer() {
  // The qualified name reaches the namespace's variable; unqualified, it would mean this method.
  return vaelmoor::ViewingOtherPlayer != 0;
}

int32_t ViewedSoulTimeAdapter::ViewedSoulTime() {
  return GetStaticContentState().ViewedPlayerInfo.SoulTime();
}

void ViewedSoulTimeAdapter::SetViewedSoulTime(int32_t seconds) {
  GetStaticContentState().ViewedPlayerInfo.SetSoulTime(seconds);
}

}  // namespace vaelmoor
