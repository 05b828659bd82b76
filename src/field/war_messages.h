#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The war and realm-event messages: the cross-server war (783 to 789), the CW_ATT ranking
// (857 to 861), the faction war (1005 to 1015), the monster-whisper
// battle (1016 to 1025), the shared member lists (1026) and the war screen effect (1852).
// Main thread, inside a receive step.
void OnWarHandOff(uint32_t id, const uint8_t* message, size_t available);
void OnChaosServerWarState(const uint8_t* message, size_t available);  // 783
void OnWarApplyNotice787(const uint8_t* message, size_t available);
void OnFateWarState(const uint8_t* message, size_t available);          // 1005
void OnFateWarResult(const uint8_t* message, size_t available);         // 1007
void OnFateWarEntryResult(const uint8_t* message, size_t available);    // 1009
void OnWarApplicationResult(const uint8_t* message, size_t available);  // 1013
void OnWarMember(const uint8_t* message, size_t available);             // 1026
void OnWarScreenEffect(const uint8_t* message, size_t available);       // 1852

// The handed-on id's handler, bound to its id for the registry.
template <uint32_t Id>
void OnWarMessage(const uint8_t* message, size_t available) {
  OnWarHandOff(Id, message, available);
}

}  // namespace vaelmoor
