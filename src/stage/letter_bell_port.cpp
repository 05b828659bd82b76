/*
 * Holds the current letter bell port, the null one at first, for PressLetterBell to call without a
 * check.
 */
#include "stage/letter_bell_port.h"

namespace vaelmoor {
namespace {

NullLetterBellPort g_null;
LetterBellPort* g_port = &g_null;

}  // namespace

void SetLetterBellPort(LetterBellPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

LetterBellPort& GetLetterBellPort() {
  return *g_port;
}

}  // namespace vaelmoor
