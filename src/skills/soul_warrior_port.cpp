/*
 * Keeps the current port pointer, which starts at the null port so that the getter can dereference
 * it unchecked.
 */
#include "skills/soul_warrior_port.h"

namespace vaelmoor {
namespace {

NullSoulWarriorPort g_null;
SoulWarriorPort* g_port = &g_null;

}  // namespace

void SetSoulWarriorPort(SoulWarriorPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

SoulWarriorPort& GetSoulWarriorPort() {
  return *g_port;
}

}  // namespace vaelmoor
