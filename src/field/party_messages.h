#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The party's end (160 and 162). Main thread, inside a receive step.
void OnPartyDissolved(const uint8_t* message, size_t available);
void OnPartyLeft(const uint8_t* message, size_t available);
// 214: the stage's handler returns at once.
void OnPrivateShopNotice(const uint8_t* message, size_t available);

}  // namespace vaelmoor
