#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The party's end (160 and 162) here, and the private-shop messages handed to the stage's
// handlers with the local copy. Main thread, inside a receive step.
void OnPartyDissolved(const uint8_t* message, size_t available);
void OnPartyLeft(const uint8_t* message, size_t available);
void OnPrivateShopOpen(const uint8_t* message, size_t available);
void OnPrivateShopState(const uint8_t* message, size_t available);
void OnPrivateShopClosed(const uint8_t* message, size_t available);
void OnPrivateShopItems(const uint8_t* message, size_t available);
void OnPrivateShopContents(const uint8_t* message, size_t available);
// 214: the stage's handler returns at once.
void OnPrivateShopNotice(const uint8_t* message, size_t available);

}  // namespace vaelmoor
