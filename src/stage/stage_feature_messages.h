#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The messages of later subsystems that the stage answers, registered by id in InstallStage.
// Each takes the message's bytes; the field messages do nothing without the stage, the relay
// message nothing without the own state. Main thread, inside a receive step.
// Field message 481: the dungeon message.
void OnStageDungeonMessage(const uint8_t* message, size_t available);
// Field message 405: a monster's values, for the monster update.
void OnStageMonsterStats(const uint8_t* message, size_t available);
// Field message 263: a pet's A value.
void OnStagePetValue(const uint8_t* message, size_t available);
// Relay message 752: the own mana value. The relay takes it only from the relay server, never
// straight from a peer (it names no slot), so it is trusted here.
void OnStageRelayOwnMana(const uint8_t* record, size_t size);

}  // namespace vaelmoor
