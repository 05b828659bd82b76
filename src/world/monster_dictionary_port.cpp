/*
 * Keeps one pointer to the installed dictionary port and answers with a shared null port while
 * none is set.
 */
#include "world/monster_dictionary_port.h"

namespace vaelmoor {

namespace {

NullMonsterDictionaryPort& NullPort() {
  static NullMonsterDictionaryPort port;
  return port;
}

MonsterDictionaryPort* g_port = nullptr;

}  // namespace

void SetMonsterDictionaryPort(MonsterDictionaryPort* port) {
  g_port = port;
}

MonsterDictionaryPort& GetMonsterDictionaryPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
