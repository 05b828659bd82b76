/*
 * Routes shout calls to the installed port, with g_null standing in so g_port is never null.
 */
#include "field/shout_stage_port.h"

namespace vaelmoor {
namespace {

NullShoutStagePort g_null;
ShoutStagePort* g_port = &g_null;

}  // namespace

void SetShoutStagePort(ShoutStagePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

ShoutStagePort& GetShoutStagePort() {
  return *g_port;
}

}  // namespace vaelmoor
