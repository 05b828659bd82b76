#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "world/world_select_screen.h"
#include "world/world_settings.h"

namespace vaelmoor::world {

// The event maps the field role sends a character to on its chat lines: the sample map's ground
// again on the gt_ battle's map, the FateWar's first war map and the PvP league's lobby. The
// client shows their events only on the channels they run on: the gt_ battle on the fifth
// channel (index 4), the FateWar on the sixth (index 5).
inline constexpr int16_t kGtBattleTheme = 105;
inline constexpr int16_t kGtBattleStage = 11;
inline constexpr int16_t kFateWarTheme = 10;
inline constexpr int16_t kFateWarStage = 21;
inline constexpr int16_t kLeagueLobbyTheme = 105;
inline constexpr int16_t kLeagueLobbyStage = 1;
inline constexpr const char* kGtBattleMapName = "The Heath Arena";
inline constexpr const char* kFateWarMapName = "Fate Moor";
inline constexpr const char* kLeagueLobbyMapName = "The League Hall";
// The OX quiz's map: on arrival the quiz is announced (state 1) and its host takes the stage
// (state 2), so the guide offers to join it and Esc asks whether to leave it.
inline constexpr int16_t kOxQuizTheme = 100;
inline constexpr int16_t kOxQuizStage = 40;
inline constexpr const char* kOxQuizMapName = "The Quiz Hall";
inline constexpr int8_t kOxQuizAnnounced = 1;
inline constexpr int8_t kOxQuizHostOnStage = 2;

// The gt_ battle's scores as the role sends them on the battle map (938): the two sides' ids and
// scores; the own side's marker needs the own character's group, which the world leaves 0.
inline constexpr int32_t kGtSideA = 1;
inline constexpr int32_t kGtSideB = 2;
inline constexpr int32_t kGtScoreA = 1234;
inline constexpr int32_t kGtScoreB = 56;
inline constexpr int32_t kGtMatchId = 1;
// The own character's FateWar kill count (at 316 of its appearance, 30) and side byte (376) on
// the war map; 45 kills is the third kill rank, two rank pieces.
inline constexpr int32_t kFateWarOwnKills = 45;
inline constexpr uint8_t kFateWarOwnSide = 1;

// The settings with the character on that map, at the sample map's start point.
WorldSettings EventMapSettings(int16_t theme, int16_t stage,
                               const WorldSettings& settings = GetWorldSettings());
// The maps' project, map and tile files.
std::vector<WorldFile> EventMapFiles(const WorldSettings& settings = GetWorldSettings());
// Which event map a chat line asks for: the gt_ battle's, the war map, the lobby, the quiz map,
// or the sample map for the way home; nothing for any other line.
std::optional<WorldSettings> EventMapOfChat(const WorldSettings& settings, const std::string& line);

// The messages of the events (the header's check word is the client's sum).
// 931: the gt_ event's state 0-7.
std::vector<uint8_t> GtStateMessage(int32_t state);
// 938: the sides, scores and match id above.
std::vector<uint8_t> GtScoresMessage();
// 940: the battle's remaining seconds.
std::vector<uint8_t> GtRemainingTimeMessage(int32_t seconds);
// 1818: the PvP league's announcement `code` (4: a match runs), which opens the league.
std::vector<uint8_t> LeagueAnnounceMessage(int32_t code);
inline constexpr int32_t kLeagueMatchRunning = 4;
// 0x03ED: the FateWar state and the side at the start.
std::vector<uint8_t> FateWarStateMessage(int32_t state, int32_t side);
// 0x01ED: the OX quiz's state.
std::vector<uint8_t> OxQuizStateMessage(int8_t state);
// 0x03F6: the FateWar's ranking, `leader` first with no score yet, and the war's time left.
std::vector<uint8_t> FateWarRankingMessage(int32_t seconds_left, const std::string& leader);
// How long the sample war runs from its start.
inline constexpr int32_t kFateWarSeconds = 30 * 60;

}  // namespace vaelmoor::world
