/*
 * Holds the current skill performer behind a pointer that is never null, starting with the null
 * port.
 */
#include "skills/skill_perform_port.h"

namespace vaelmoor {
namespace {

NullSkillPerformPort g_null;
SkillPerformPort* g_port = &g_null;

}  // namespace

void SetSkillPerformPort(SkillPerformPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

SkillPerformPort& GetSkillPerformPort() {
  return *g_port;
}

}  // namespace vaelmoor
