#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The event, raid, mini-game and couple messages of ids 453 to 778: the feature windows' copies,
// the raid entry and timing, the entry lists, the chain counter, the duel countdowns and the
// Chaos War window (481 is the stage's). Main thread, inside a receive step.
void OnEventFeatureMessage(uint32_t id, const uint8_t* message, size_t available);
void OnCoupleRequest523(const uint8_t* message, size_t available);
void OnRaidEntryReply(const uint8_t* message, size_t available);  // 453
void OnRaidTime455(const uint8_t* message, size_t available);
void OnRaidPhase(const uint8_t* message, size_t available);         // 456
void OnPropertyEntries(const uint8_t* message, size_t available);   // 502
void OnCoupleEntries(const uint8_t* message, size_t available);     // 536
void OnFieldPlayerList(const uint8_t* message, size_t available);   // 545
void OnChainCounter(const uint8_t* message, size_t available);      // 592
void OnDuelRequestState(const uint8_t* message, size_t available);  // 668
void OnDuelStart(const uint8_t* message, size_t available);         // 669
void OnDuelOpponent(const uint8_t* message, size_t available);      // 674
void OnDuelResult(const uint8_t* message, size_t available);        // 676
void OnChaosWarState(const uint8_t* message, size_t available);     // 771
void OnChaosWarMember(const uint8_t* message, size_t available);    // 776

// While the war status window 16053 is shown: hides it and shows the board 16060 at the right
// edge of the screen, below the minimap's current image (771 and 783).
void SwapWarStatusForBoard();

// The forwarded id's handler, bound to its id for the registry.
template <uint32_t Id>
void OnEventFeature(const uint8_t* message, size_t available) {
  OnEventFeatureMessage(Id, message, available);
}

}  // namespace vaelmoor
