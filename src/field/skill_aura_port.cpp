/*
 * Selects the port that receives aura messages; callers can dereference g_port because null
 * becomes g_null.
 */
#include "field/skill_aura_port.h"

namespace vaelmoor {
namespace {

NullSkillAuraPort g_null;
SkillAuraPort* g_port = &g_null;

}  // namespace

void SetSkillAuraPort(SkillAuraPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

SkillAuraPort& GetSkillAuraPort() {
  return *g_port;
}

}  // namespace vaelmoor
