/*
 * Looks up a type and variant pair in one constant table and calls the handler with the stage and
 * a private copy of the message. The type test reads the same table but ignores the variant, so a
 * known type can still find no row for a given variant, and then nothing happens.
 */
#include "features/field_handlers/skill_aura_router.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "features/field_handlers/skill_aura_handlers.h"
#include "features/field_handlers/skill_stance_handlers.h"
#include "stage/my_stage.h"

namespace vaelmoor {

namespace {

using Handler = void (*)(MyStage&, const uint8_t*);

struct Route {
  uint16_t type;
  int32_t variant;
  Handler handler;
};
// The array size must equal the row count: a larger one would add rows of type 0 with a null
// handler.
constexpr std::array<Route, 19> kRoutes{{
    {380, 0, &OnSkillAuraState380},  {367, 0, &OnSkillAuraState367},
    {959, 0, &OnSkillAuraState959},  {779, 0, &OnSkillAuraState779},
    {842, 0, &OnSkillAuraState842},  {401, 0, &OnSkillEffect401},
    {400, 0, &OnSkillAuraState400A}, {400, 1, &OnSkillAuraState400B},
    {400, 2, &OnSkillAuraState400C}, {402, 0, &OnSkillAuraState402},
    {402, 1, &OnSkillAuraState402B}, {403, 0, &OnSkillAuraState403},
    {404, 0, &OnSkillAuraState404},  {701, 0, &OnSkillAuraState701},
    {702, 0, &OnSkillAuraState702},  {958, 0, &OnSkillAuraState958},
    {399, 0, &OnSkillAuraState399},  {835, 0, &OnSkillAuraState835},
    {478, 0, &OnSkillAuraState478},
}};

}  // namespace

void RouteSkillAuraMessage(uint16_t type, int32_t variant, const uint8_t* message, size_t size) {
  if (g_pMyStage == nullptr || message == nullptr) return;
  for (const Route& r : kRoutes) {
    if (r.type != type || r.variant != variant) continue;
    // Handlers get no length and read fixed offsets, up to byte 20 for 835 and 478, so the copy
    // starts as zeros: after a 20-byte message they read 0 there.
    std::array<uint8_t, 24> copy{};
    std::memcpy(copy.data(), message, std::min(size, copy.size()));
    r.handler(*g_pMyStage, copy.data());
    return;
  }
}

bool IsSkillAuraType(uint32_t type) {
  return std::any_of(kRoutes.begin(), kRoutes.end(),
                     [type](const Route& r) { return r.type == type; });
}

}  // namespace vaelmoor
