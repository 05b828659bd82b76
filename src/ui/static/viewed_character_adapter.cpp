/*
 * Reads and writes the shown soul points directly in the shared ViewedPlayerInfo record, keeping
 * no copy here.
 */
#include "ui/static/viewed_character_adapter.h"

#include "ui/static/static_content_state.h"

namespace vaelmoor {

int32_t ViewedCharacterAdapter::ShownSoulPoints() {
  return GetStaticContentState().ViewedPlayerInfo.SoulTime();
}

void ViewedCharacterAdapter::SetShownSoulPoints(int32_t points) {
  GetStaticContentState().ViewedPlayerInfo.SetSoulTime(points);
}

}  // namespace vaelmoor
