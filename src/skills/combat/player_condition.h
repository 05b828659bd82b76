#pragma once

#include <cstddef>
#include <cstdint>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;

// PlayerCondition (727): a character fell into a status kind.
struct PlayerConditionMsg : FieldMsgBytes<36> {
  // Cause skill level 1, the rest 0 (the header is the sender's).
  PlayerConditionMsg& Init();
};
static_assert(sizeof(PlayerConditionMsg) == 36);

namespace condition_at {
inline constexpr size_t kCharacter = 12;
inline constexpr size_t kStatusKind = 16;
inline constexpr size_t kDuration = 20;
inline constexpr size_t kStrength = 24;
inline constexpr size_t kCauseSkill = 28;
inline constexpr size_t kCauseLevel = 32;
}  // namespace condition_at

// MyStage::OnPlayerCondition: stores the status kind 1..67 on the named character (the local
// player, or another player; shadows are not searched) with the kind's duration, effect or
// knock-back; the local player's status then goes into the own state. Nothing without a scene
// with a map view, for a kind out of range or a character not there. Main thread.
void OnPlayerCondition(MyStage& stage, const PlayerConditionMsg& message);

}  // namespace vaelmoor
