/*
 * Keeps one shared port pointer, falling back to a do-nothing object so it is never null.
 */
#include "scripting/kb_quiz_port.h"

namespace vaelmoor {
namespace {

NullKbQuizPort g_null;
KbQuizPort* g_port = &g_null;

}  // namespace

void SetKbQuizPort(KbQuizPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

KbQuizPort& GetKbQuizPort() {
  return *g_port;
}

}  // namespace vaelmoor
