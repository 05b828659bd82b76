/*
 * Keeps the dialog port in use, starting with the null port, so calls made before any registration
 * do nothing.
 */
#include "stage/stage_frame_dialog_port.h"

namespace vaelmoor {
namespace {

NullStageFrameDialogPort g_null;
StageFrameDialogPort* g_port = &g_null;

}  // namespace

void SetStageFrameDialogPort(StageFrameDialogPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

StageFrameDialogPort& GetStageFrameDialogPort() {
  return *g_port;
}

}  // namespace vaelmoor
