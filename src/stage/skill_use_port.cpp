/*
 * Keeps the shared skill port behind a pointer that falls back to the idle object when given null.
 */
#include "stage/skill_use_port.h"

namespace vaelmoor {
namespace {

NullSkillUsePort g_null;
SkillUsePort* g_port = &g_null;

}  // namespace

void SetSkillUsePort(SkillUsePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

SkillUsePort& GetSkillUsePort() {
  return *g_port;
}

}  // namespace vaelmoor
