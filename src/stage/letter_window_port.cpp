/*
 * Stores which letter window port is in use, falling back to the null port's empty toggle.
 */
#include "stage/letter_window_port.h"

namespace vaelmoor {
namespace {

NullLetterWindowPort g_null;
LetterWindowPort* g_port = &g_null;

}  // namespace

void SetLetterWindowPort(LetterWindowPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

LetterWindowPort& GetLetterWindowPort() {
  return *g_port;
}

}  // namespace vaelmoor
