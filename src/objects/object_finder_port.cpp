/*
 * Holds one finder pointer for the whole program, which is never null because installing null
 * selects the built-in empty finder.
 */
#include "objects/object_finder_port.h"

namespace vaelmoor {
namespace {

NullObjectFinderPort g_null;
ObjectFinderPort* g_port = &g_null;

}  // namespace

void SetObjectFinderPort(ObjectFinderPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

ObjectFinderPort& GetObjectFinderPort() {
  return *g_port;
}

}  // namespace vaelmoor
