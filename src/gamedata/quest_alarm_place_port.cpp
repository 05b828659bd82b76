/*
 * A port set here is borrowed, not owned: it must stay alive until another or null replaces it.
 */
#include "gamedata/quest_alarm_place_port.h"

namespace vaelmoor {

namespace {

NullQuestAlarmPlacePort null_port;
QuestAlarmPlacePort* installed = &null_port;

}  // namespace

void SetQuestAlarmPlacePort(QuestAlarmPlacePort* port) {
  installed = port != nullptr ? port : &null_port;
}

QuestAlarmPlacePort& GetQuestAlarmPlacePort() {
  return *installed;
}

}  // namespace vaelmoor
