/*
 * Holds the couple window port in use and falls back to the null port, so callers need no null
 * test.
 */
#include "skills/combat/couple_window_port.h"

namespace vaelmoor {
namespace {

NullCoupleWindowPort g_null_couple_window;
CoupleWindowPort* g_couple_window = &g_null_couple_window;

}  // namespace

void SetCoupleWindowPort(CoupleWindowPort* port) {
  g_couple_window = port != nullptr ? port : &g_null_couple_window;
}

CoupleWindowPort& GetCoupleWindowPort() {
  return *g_couple_window;
}

}  // namespace vaelmoor
