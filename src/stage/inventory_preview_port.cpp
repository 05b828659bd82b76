/*
 * Keeps one shared port pointer that starts at the null port, so GetInventoryPreviewPort can be
 * dereferenced before any set.
 */
#include "stage/inventory_preview_port.h"

namespace vaelmoor {
namespace {

NullInventoryPreviewPort g_null;
InventoryPreviewPort* g_port = &g_null;

}  // namespace

void SetInventoryPreviewPort(InventoryPreviewPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

InventoryPreviewPort& GetInventoryPreviewPort() {
  return *g_port;
}

}  // namespace vaelmoor
