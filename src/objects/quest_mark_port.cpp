/*
 * Holds the current quest-mark port; a static do-nothing port fills in for null, so the pointer
 * always has a target.
 */
#include "objects/quest_mark_port.h"

namespace vaelmoor {

namespace {

NullQuestMarkPort null_port;
QuestMarkPort* installed = &null_port;

}  // namespace

void SetQuestMarkPort(QuestMarkPort* port) {
  installed = port != nullptr ? port : &null_port;
}

QuestMarkPort& GetQuestMarkPort() {
  return *installed;
}

}  // namespace vaelmoor
