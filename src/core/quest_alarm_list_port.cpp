/*
 * Keeps one replaceable pointer to the quest alarm list's port; it starts at a do-nothing port, so
 * the getter has an object before any installation.
 */
#include "core/quest_alarm_list_port.h"

namespace vaelmoor {

namespace {

NullQuestAlarmListPort& NullPort() {
  static NullQuestAlarmListPort port;
  return port;
}

QuestAlarmListPort*& Installed() {
  static QuestAlarmListPort* port = &NullPort();
  return port;
}

}  // namespace

void SetQuestAlarmListPort(QuestAlarmListPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

QuestAlarmListPort& GetQuestAlarmListPort() {
  return *Installed();
}

}  // namespace vaelmoor
