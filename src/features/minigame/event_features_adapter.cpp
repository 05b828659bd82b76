#include "features/minigame/event_features_adapter.h"

#include "features/minigame/qwkeeper/qwkeeper_game.h"

namespace vaelmoor {

void EventFeaturesAdapter::OnFeatureMessage(uint32_t id, const uint8_t* record, size_t size) {
  switch (id) {
    case 555:
    case 558:
    case 564:
    case 565:
      return OnQWKeeperFieldMessage(id, record, size);
    default:
      return;
  }
}

bool EventFeaturesAdapter::QWKeeperGameExists() {
  return GetQWKeeperGame() != nullptr;
}

}  // namespace vaelmoor
