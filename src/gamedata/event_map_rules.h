#pragma once

#include <cstdint>

namespace vaelmoor {

// Whether a map belongs to an event. The tests without arguments read the loaded map
// (CurrentTheme, CurrentStage); the others are plain functions of the map they are given.
// Ranges are inclusive; no state is kept.
bool IsGtEventMap();  // theme 105, stages 11 to 20
bool IsGtEventMapCopy();
bool IsPvpLeagueMatchMap();                                      // theme 105, stages 1 to 3
bool IsChaosWarMap(int32_t theme, int32_t stage);                // themes 10, 15; stages 41 to 46
bool IsChaosServerWarLobby(int32_t theme, int32_t stage);        // themes 301 to 310; stage 0
bool IsChaosServerWarStage(int32_t theme, int32_t stage);        // themes 301 to 310; stages 1 to 3
bool IsInfinityDungeonMap();                                     // themes 2001 to 2010, any stage
bool IsKbQuizMap();                                              // theme 100, stage 43
bool IsWhisperOfMonsterBattleMap(int32_t theme, int32_t stage);  // theme 103; stages 11 to 15
bool IsTraGrMap();                                               // theme 106, any stage
bool IsTraGrFieldStage();                                        // theme 106, stages 3 to 11
bool IsTraGrStageOne();                                          // theme 106, stage 1
// The faction event's battle maps, themes 10 and 15, stages 21 to 28: the same answer for
// side 0 and side 1 (either asks whether the map is the event's), false for any other side.
bool IsFactionZoneEventMap(int32_t side);

}  // namespace vaelmoor
