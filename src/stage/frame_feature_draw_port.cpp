/*
 * The pointer starts on the do-nothing port and never becomes null, so callers draw through it
 * without a check.
 */
#include "stage/frame_feature_draw_port.h"

namespace vaelmoor {
namespace {

NullFrameFeatureDrawPort g_null;
FrameFeatureDrawPort* g_port = &g_null;

}  // namespace

void SetFrameFeatureDrawPort(FrameFeatureDrawPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

FrameFeatureDrawPort& GetFrameFeatureDrawPort() {
  return *g_port;
}

}  // namespace vaelmoor
