/*
 * Keeps the port the listing replies call, falling back to a null object that does nothing.
 */
#include "field/item_listing_port.h"

namespace vaelmoor {
namespace {

NullItemListingPort g_null;
ItemListingPort* g_port = &g_null;

}  // namespace

void SetItemListingPort(ItemListingPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

ItemListingPort& GetItemListingPort() {
  return *g_port;
}

}  // namespace vaelmoor
