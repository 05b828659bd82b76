/*
 * Keeps one process-wide character selection port that starts as the do-nothing object, so it is
 * never null.
 */
#include "net/char_select_port.h"

namespace vaelmoor {
namespace {

NullCharSelectPort g_null;
CharSelectPort* g_port = &g_null;

}  // namespace

void SetCharSelectPort(CharSelectPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

CharSelectPort& GetCharSelectPort() {
  return *g_port;
}

}  // namespace vaelmoor
