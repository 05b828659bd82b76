#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;

// The two skill tests the effect and monster updates call. A skill is present when its icon is
// shown (it is in the skill table and its icon stands in an icon list).
// MyStage::HasGuardSkill: skill 10205 or 11207 for attack kinds 2 and 9, or skill 31202 for
// any kind.
bool HasGuardSkill(const MyStage& stage, int32_t attackKind);
// MyStage::HasSkill31202AboveLevel10.
bool HasSkill31202AboveLevel10(const MyStage& stage);

}  // namespace vaelmoor
