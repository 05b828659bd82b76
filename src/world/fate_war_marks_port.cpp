/*
 * Holds the current port behind a pointer that is never null, so callers can draw and ask for
 * counts without testing it.
 */
#include "world/fate_war_marks_port.h"

namespace vaelmoor {
namespace {

NullFateWarMarksPort g_null;
FateWarMarksPort* g_port = &g_null;

}  // namespace

void SetFateWarMarksPort(FateWarMarksPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

FateWarMarksPort& GetFateWarMarksPort() {
  return *g_port;
}

}  // namespace vaelmoor
