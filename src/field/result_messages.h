#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The result replies of ids 413 to 781 that the dispatcher shows itself: boxes and notices by
// result code, the skill-learning result, the side-slot pages, the party result and the duel
// confirmation. Main thread, inside a receive step.
void OnResult413(const uint8_t* message, size_t available);
void OnResult414(const uint8_t* message, size_t available);
void OnResult462(const uint8_t* message, size_t available);
void OnItemResult472(const uint8_t* message, size_t available);
void OnResult492(const uint8_t* message, size_t available);
void OnResult500(const uint8_t* message, size_t available);
void OnTimedText505(const uint8_t* message, size_t available);
void OnResult518(const uint8_t* message, size_t available);
void OnSkillLearnResult(const uint8_t* message, size_t available);  // 604
void OnResult638(const uint8_t* message, size_t available);
void OnResult643(const uint8_t* message, size_t available);
void OnResult671(const uint8_t* message, size_t available);
void OnResult681(const uint8_t* message, size_t available);
void OnResult735(const uint8_t* message, size_t available);
void OnResult739(const uint8_t* message, size_t available);
void OnSideSlots743(const uint8_t* message, size_t available);
void OnResult747(const uint8_t* message, size_t available);
void OnPartyResult749(const uint8_t* message, size_t available);
void OnResult761(const uint8_t* message, size_t available);
void OnResult763(const uint8_t* message, size_t available);
void OnResult768(const uint8_t* message, size_t available);
void OnDuelConfirm770(const uint8_t* message, size_t available);
void OnResult775(const uint8_t* message, size_t available);
void OnResult781(const uint8_t* message, size_t available);

}  // namespace vaelmoor
