#pragma once

#include <cstddef>
#include <cstdint>

#include "field/skill_aura_port.h"

namespace vaelmoor {

// The skill aura and effect messages 367 to 404, handed to the stage's handlers with their
// local copies. Main thread, inside a receive step.
void OnSkillAuraMessage(uint32_t id, const uint8_t* message, size_t available);
template <uint32_t Id>
void OnSkillAura(const uint8_t* message, size_t available) {
  OnSkillAuraMessage(Id, message, available);
}
void OnAnchoredEffect(const uint8_t* message, size_t available);
void OnEffect2516(const uint8_t* message, size_t available);

// Message 400's handler for the byte at 16: 0, 1, 10, 11 C; 2, 3, 12, 13 B; 4, 5, 14, 15 A;
// kOnly (nobody) for any other value.
AuraHandler Route400(uint8_t sub_kind);

}  // namespace vaelmoor
