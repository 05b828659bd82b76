/*
 * Holds the process-wide QuickSlotsPort pointer; a null argument puts back the do-nothing object
 * it starts with.
 */
#include "field/quick_slots_port.h"

namespace vaelmoor {
namespace {

NullQuickSlotsPort g_null;
QuickSlotsPort* g_port = &g_null;

}  // namespace

void SetQuickSlotsPort(QuickSlotsPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

QuickSlotsPort& GetQuickSlotsPort() {
  return *g_port;
}

}  // namespace vaelmoor
