/*
 * Holds the receiver of the stage hand-offs; an installed port must outlive its use, since only
 * its address is kept.
 */
#include "field/stage_hand_off_port.h"

namespace vaelmoor {
namespace {

NullStageHandOffPort g_null;
StageHandOffPort* g_port = &g_null;

}  // namespace

void SetStageHandOffPort(StageHandOffPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

StageHandOffPort& GetStageHandOffPort() {
  return *g_port;
}

}  // namespace vaelmoor
