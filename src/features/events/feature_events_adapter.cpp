/*
 * Answers from the live quiz and mini-game objects at each call; the quiz's null test comes first,
 * so a missing quiz gives false without asking about the map.
 */
#include "features/events/feature_events_adapter.h"

#include "features/minigame/minigame_timer.h"
#include "features/quiz/kb_quiz_event.h"
#include "gamedata/event_map_rules.h"

namespace vaelmoor {

bool FeatureEventsAdapter::KbQuizMap() {
  return GetKbQuizEvent() != nullptr && IsKbQuizMap();
}

bool FeatureEventsAdapter::MiniGameRunning() {
  return minigame::TheMinigameHud().Running();
}

}  // namespace vaelmoor
