#include "ui/stage_restart_port.h"

namespace vaelmoor {
namespace {

NullStageRestartPort g_null_stage_restart;
StageRestartPort* g_stage_restart = &g_null_stage_restart;

}  // namespace

void SetStageRestartPort(StageRestartPort* port) {
  g_stage_restart = port != nullptr ? port : &g_null_stage_restart;
}

StageRestartPort& GetStageRestartPort() {
  return *g_stage_restart;
}

}  // namespace vaelmoor
