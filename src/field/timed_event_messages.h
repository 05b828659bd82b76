/*
 * Declares the functions that each take in one raw message: a pointer to its bytes and the number
 * of bytes available. They share one signature, so a single function pointer type can hold them,
 * and they return nothing, so a caller cannot learn from the call whether a message was used. The
 * record sizes that the feature objects expect are listed in TimedEventsPort, whose record
 * pointers carry no length.
 */
#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The mini-game, board-game, raid and event messages of ids 217 to 408 (351 is the faction
// event's own). Main thread, inside a receive step.
void OnEventReward(const uint8_t* message, size_t available);              // 217
void OnMinigameState(const uint8_t* message, size_t available);            // 320
void OnMinigameEnd(const uint8_t* message, size_t available);              // 324
void OnMinigamePlayerLeft(const uint8_t* message, size_t available);       // 326
void OnMinigameResults(const uint8_t* message, size_t available);          // 328
void OnGameClock(const uint8_t* message, size_t available);                // 352
void OnMonsterDictionaryPage(const uint8_t* message, size_t available);    // 365
void OnMonsterDictionaryPieces(const uint8_t* message, size_t available);  // 366
void OnRaidEntryResult(const uint8_t* message, size_t available);          // 372
void OnRaidTime374(const uint8_t* message, size_t available);
void OnRaidStage(const uint8_t* message, size_t available);         // 375
void OnTopThree(const uint8_t* message, size_t available);          // 393
void OnBoardGameSeat(const uint8_t* message, size_t available);     // 394
void OnBoardGameJoin(const uint8_t* message, size_t available);     // 395
void OnBoardGameMessage(const uint8_t* message, size_t available);  // 396
void OnBoardGameValue(const uint8_t* message, size_t available);    // 397
void OnQuestTimeout(const uint8_t* message, size_t available);      // 408

}  // namespace vaelmoor
