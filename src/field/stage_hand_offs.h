#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The remaining stage messages of ids 201 to 410: each copied into its initialised layout and
// handed to the stage's handler of the same name. Main thread, inside a receive step.
void OnFishingState(const uint8_t* message, size_t available);
void OnFishingCatch(const uint8_t* message, size_t available);
void OnResultNotice308(const uint8_t* message, size_t available);
void OnItemProcessResult310(const uint8_t* message, size_t available);
void OnItemNotice313(const uint8_t* message, size_t available);
void OnItemProcessResult318(const uint8_t* message, size_t available);
void OnResultBox355(const uint8_t* message, size_t available);
void OnNpcResultText(const uint8_t* message, size_t available);
void OnCashPointValue(const uint8_t* message, size_t available);
void OnItemProcessResult410(const uint8_t* message, size_t available);

}  // namespace vaelmoor
