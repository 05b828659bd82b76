/*
 * Gives access to the storage courier port; with g_null in place Exists and CanOpen answer false.
 */
#include "field/storage_courier_port.h"

namespace vaelmoor {
namespace {

NullStorageCourierPort g_null;
StorageCourierPort* g_port = &g_null;

}  // namespace

void SetStorageCourierPort(StorageCourierPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

StorageCourierPort& GetStorageCourierPort() {
  return *g_port;
}

}  // namespace vaelmoor
