/*
 * Stores which link buff port is in use without owning it; null selects the built-in do-nothing
 * one.
 */
#include "net/link_buff_port.h"

namespace vaelmoor {
namespace {

NullLinkBuffPort g_null;
LinkBuffPort* g_port = &g_null;

}  // namespace

void SetLinkBuffPort(LinkBuffPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

LinkBuffPort& GetLinkBuffPort() {
  return *g_port;
}

}  // namespace vaelmoor
