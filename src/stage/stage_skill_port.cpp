/*
 * Keeps the process-wide pointer to the installed skill port; it starts at, and null restores, a
 * do-nothing object, so the getter always has something to return.
 */
#include "stage/stage_skill_port.h"

namespace vaelmoor {
namespace {

NullStageSkillPort g_null;
StageSkillPort* g_port = &g_null;

}  // namespace

void SetStageSkillPort(StageSkillPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

StageSkillPort& GetStageSkillPort() {
  return *g_port;
}

}  // namespace vaelmoor
