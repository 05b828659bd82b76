/*
 * Keeps one shared port pointer that starts at the do-nothing object, so the getter can
 * dereference it before anything is installed.
 */
#include "stage/quest_journal_line_port.h"

namespace vaelmoor {
namespace {

NullQuestJournalLinePort g_null;
QuestJournalLinePort* g_port = &g_null;

}  // namespace

void SetQuestJournalLinePort(QuestJournalLinePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

QuestJournalLinePort& GetQuestJournalLinePort() {
  return *g_port;
}

}  // namespace vaelmoor
