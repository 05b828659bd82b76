/*
 * Keeps the feature port in use; passing null to the setter detaches the current one and brings
 * back the do-nothing port.
 */
#include "stage/stage_frame_feature_port.h"

namespace vaelmoor {
namespace {

NullStageFrameFeaturePort g_null;
StageFrameFeaturePort* g_port = &g_null;

}  // namespace

void SetStageFrameFeaturePort(StageFrameFeaturePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

StageFrameFeaturePort& GetStageFrameFeaturePort() {
  return *g_port;
}

}  // namespace vaelmoor
