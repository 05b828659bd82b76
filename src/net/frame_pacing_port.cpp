/*
 * Holds the one installed pacing port behind a pointer that is never null, starting at the null
 * object.
 */
#include "net/frame_pacing_port.h"

namespace vaelmoor {
namespace {

NullFramePacingPort g_null;
FramePacingPort* g_port = &g_null;

}  // namespace

void SetFramePacingPort(FramePacingPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

FramePacingPort& GetFramePacingPort() {
  return *g_port;
}

}  // namespace vaelmoor
