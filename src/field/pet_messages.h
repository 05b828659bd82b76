#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The pets' renames, growth, leaving, status and stops, and the carried object's hand-overs
// (258 to 323; 263 is the stage's, 315 the own state's). Main thread, inside a receive step.
void OnPetRename(const uint8_t* message, size_t available);         // 258
void OnPetGrowthMessage(const uint8_t* message, size_t available);  // 259
void OnPetLeaves(const uint8_t* message, size_t available);         // 261
void OnOwnPetStatus(const uint8_t* message, size_t available);      // 262
void OnPetStops(const uint8_t* message, size_t available);          // 264
void OnCarriedPickedUp(const uint8_t* message, size_t available);   // 321
void OnCarriedLost(const uint8_t* message, size_t available);       // 322
void OnCarriedTakenOver(const uint8_t* message, size_t available);  // 323

}  // namespace vaelmoor
