#include "features/minigame/event_features_adapter.h"

#include "features/elements/property_inventory.h"
#include "features/minigame/gamble_system.h"
#include "features/minigame/oxquiz/ox_quiz_event.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"

namespace vaelmoor {

void EventFeaturesAdapter::OnFeatureMessage(uint32_t id, const uint8_t* record, size_t size) {
  switch (id) {
    case 493:
    case 495:
    case 496:
    case 497: {
      OxQuizEvent* quiz = GetOxQuizEvent();
      if (quiz == nullptr) return;
      if (id == 493) return quiz->OnStateMessage(record, size);
      if (id == 495) return quiz->OnQuestionMessage(record, size);
      if (id == 496) return quiz->OnResultMessage(record, size);
      return quiz->OnWinnersMessage(record, size);
    }
    case 501:
      if (PropertyInventory* inventory = GetPropertyInventory())
        inventory->OnElementState(record, size);
      return;
    case 510:
      if (GambleSystem* gamble = GetGambleSystem()) gamble->OnIndex(record, size);
      return;
    case 512:
      if (GambleSystem* gamble = GetGambleSystem()) gamble->OnResult(record, size);
      return;
    case 555:
    case 558:
    case 564:
    case 565:
      return OnQWKeeperFieldMessage(id, record, size);
    default:
      return;
  }
}

void EventFeaturesAdapter::OnPropertyEntry(const uint8_t* entry) {
  if (PropertyInventory* inventory = GetPropertyInventory()) inventory->OnElementStateEntry(entry);
}

bool EventFeaturesAdapter::QWKeeperGameExists() {
  return GetQWKeeperGame() != nullptr;
}

}  // namespace vaelmoor
