/*
 * Holds the installed port pointer, which starts at a static null object and so is never null.
 */
#include "world/quest_progress_port.h"

namespace vaelmoor {

namespace {

NullQuestProgressPort null_port;
QuestProgressPort* installed = &null_port;

}  // namespace

void SetQuestProgressPort(QuestProgressPort* port) {
  installed = port != nullptr ? port : &null_port;
}

QuestProgressPort& GetQuestProgressPort() {
  return *installed;
}

}  // namespace vaelmoor
