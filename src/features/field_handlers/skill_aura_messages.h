#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The skill aura and effect messages 367 to 404, handed to the stage's aura and stance handlers
// with their local copies; 383, a character's kite, goes to CharacterStateNotices::OnKiteState
// instead.
// Registered by id at install; main thread, inside a receive step.
void OnSkillAuraMessage(uint32_t id, const uint8_t* message, size_t available);
template <uint32_t Id>
void OnSkillAura(const uint8_t* message, size_t available) {
  OnSkillAuraMessage(Id, message, available);
}
void OnEffect2516(const uint8_t* message, size_t available);

// Message 400's handler for the byte at 16, as the router's variant (MyStage::
// OnSkillAuraState400A 0, B 1, C 2): 0, 1, 10, 11 C; 2, 3, 12, 13 B; 4, 5, 14, 15 A; -1 (nobody)
// for any other value.
int32_t Route400(uint8_t sub_kind);

}  // namespace vaelmoor
