#pragma once

#include <array>
#include <cstdint>

#include "features/faction_zone/faction_zone_event.h"
#include "features/field_handlers/party_table.h"

namespace vaelmoor {

// The collection event's counter that the stage draws: while active, each own pick-up of the
// watched item counts one, up to the maximum.
struct CollectionEventCounter {
  uint8_t active = 0;
  int32_t itemId = 0;
  int32_t count = 0;
  int32_t maximum = 0;
};

// The feature folder's value globals. Main thread.
struct FeaturesState {
  CollectionEventCounter CollectionEvent;
  // The item of the own pick-up whose quest goal lines are being built.
  int32_t LastPickedItemId = 0;
  // The character name the character list preselects after a return through the channel
  // choice; all zero otherwise.
  std::array<char16_t, 20> RememberedCharacterName{};
  // The faction zone event's state.
  FactionZoneEvent FactionZone;
  // The stage's battle value of the match maps (message 718).
  uint8_t BattleValue = 0;
  // Frames left to answer an omok invitation.
  int32_t OmokInviteCountdown = 0;
};

FeaturesState& GetFeaturesState();

// Puts every value of the folder back to its start. Main thread.
void ResetFeaturesState();

}  // namespace vaelmoor
