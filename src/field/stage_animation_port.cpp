/*
 * Keeps the port behind the animation restart; before installation Restart reaches g_null and does
 * nothing.
 */
#include "field/stage_animation_port.h"

namespace vaelmoor {
namespace {

NullStageAnimationPort g_null;
StageAnimationPort* g_port = &g_null;

}  // namespace

void SetStageAnimationPort(StageAnimationPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

StageAnimationPort& GetStageAnimationPort() {
  return *g_port;
}

}  // namespace vaelmoor
