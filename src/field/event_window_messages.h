#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The event window and mini-game messages of ids 818 to 2060: the infinity dungeon, the quiz,
// the lottery, the gt_ event, the Yangyak direction, the seance summon, the PvP-league match,
// the TraGr event, the AD raid ranking, the rarodaLink buffs, the auto-hunt assistant and the
// divination. Main thread, inside a receive step.
void OnEventWindowHandOff(uint32_t id, const uint8_t* message, size_t available);
void OnInfinityDungeonState(const uint8_t* message, size_t available);   // 818
void OnInfinityDungeonValues(const uint8_t* message, size_t available);  // 819
void OnInfinityDungeonRank821(const uint8_t* message, size_t available);
void OnInfinityDungeonRank822(const uint8_t* message, size_t available);
void OnPvpLeagueState(const uint8_t* message, size_t available);       // 1818
void OnCharacterEventValue(const uint8_t* message, size_t available);  // 1837
void OnFieldMsg2060(const uint8_t* message, size_t available);         // the divination

// The handed-on id's handler, bound to its id for the registry.
template <uint32_t Id>
void OnEventWindow(const uint8_t* message, size_t available) {
  OnEventWindowHandOff(Id, message, available);
}

}  // namespace vaelmoor
