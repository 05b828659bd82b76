/*
 * Keeps the receiver for monster messages, which is the null port until another one is set.
 */
#include "stage/monster_messages_port.h"

namespace vaelmoor {
namespace {

NullMonsterMessagesPort g_null;
MonsterMessagesPort* g_port = &g_null;

}  // namespace

void SetMonsterMessagesPort(MonsterMessagesPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

MonsterMessagesPort& GetMonsterMessagesPort() {
  return *g_port;
}

}  // namespace vaelmoor
