/*
 * Hands out the installed side-slot port; g_port starts at g_null and returns there on null.
 */
#include "field/side_slots_port.h"

namespace vaelmoor {
namespace {

NullSideSlotsPort g_null;
SideSlotsPort* g_port = &g_null;

}  // namespace

void SetSideSlotsPort(SideSlotsPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

SideSlotsPort& GetSideSlotsPort() {
  return *g_port;
}

}  // namespace vaelmoor
