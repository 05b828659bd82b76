/*
 * Moves the sample field onto the event maps and builds the messages that drive their events. A
 * chat line picks a map through EventMapOfChat, which hands back a settings copy made by
 * EventMapSettings; EventMapFiles feeds the same copies to FieldMapFiles, so the files on disk
 * carry the theme and stage a character is sent to. The message builders keep no state: they fill
 * fields from byte 12 of a blank message.
 */
#include "world/world_event_maps.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "net/wire_bytes.h"
#include "world/world_field_map.h"
#include "world/world_message.h"

namespace vaelmoor::world {
namespace {

// Sizes count the whole message, the 12 bytes before the first field included: 938 carries five
// 4-byte fields, so 12 + 20 = 32.
constexpr uint16_t kGtStateType = 931;
constexpr uint16_t kGtStateSize = 16;
constexpr uint16_t kGtScoresType = 938;
constexpr uint16_t kGtScoresSize = 32;
constexpr uint16_t kGtRemainingTimeType = 940;
constexpr uint16_t kGtRemainingTimeSize = 16;
constexpr uint16_t kLeagueAnnounceType = 1818;
constexpr uint16_t kLeagueAnnounceSize = 20;
constexpr uint16_t kFateWarStateType = 0x03ED;
constexpr uint16_t kFateWarStateSize = 20;
constexpr uint16_t kOxQuizStateType = 0x01ED;
constexpr uint16_t kOxQuizStateSize = 16;
constexpr uint16_t kFateWarRankingType = 0x03F6;
constexpr uint16_t kFateWarRankingSize = 136;
constexpr size_t kRankNameBytes = 20;

}  // namespace

WorldSettings EventMapSettings(int16_t theme, int16_t stage, const WorldSettings& settings) {
  WorldSettings map = settings;
  map.map_theme = theme;
  map.map_stage = stage;
  // Both halves of the test matter, as themes are shared between maps (105 is battle and lobby).
  // Elsewhere the caller's kills and side pass through unchanged.
  if (theme == kFateWarTheme && stage == kFateWarStage) {
    map.field_fate_war_kills = kFateWarOwnKills;
    map.field_fate_war_side = kFateWarOwnSide;
  }
  return map;
}

std::vector<WorldFile> EventMapFiles(const WorldSettings& settings) {
  std::vector<WorldFile> files;
  for (const auto& [theme, stage] :
       {std::pair{kGtBattleTheme, kGtBattleStage}, std::pair{kFateWarTheme, kFateWarStage},
        std::pair{kLeagueLobbyTheme, kLeagueLobbyStage}, std::pair{kOxQuizTheme, kOxQuizStage}}) {
    // The guide, monster and sail paths don't depend on theme or stage, so they recur for each
    // map; only the project, map and tile paths differ.
    for (WorldFile& file : FieldMapFiles(EventMapSettings(theme, stage, settings)))
      files.push_back(std::move(file));
  }
  return files;
}

std::optional<WorldSettings> EventMapOfChat(const WorldSettings& settings,
                                            const std::string& line) {
  // Without this, an event whose chat setting is left empty would match an empty line.
  if (line.empty()) return std::nullopt;
  if (line == settings.field_gt_battle_chat)
    return EventMapSettings(kGtBattleTheme, kGtBattleStage, settings);
  if (line == settings.field_fate_war_chat)
    return EventMapSettings(kFateWarTheme, kFateWarStage, settings);
  if (line == settings.field_league_chat)
    return EventMapSettings(kLeagueLobbyTheme, kLeagueLobbyStage, settings);
  if (line == settings.field_ox_quiz_chat)
    return EventMapSettings(kOxQuizTheme, kOxQuizStage, settings);
  // The way home needs no override: the caller's settings still hold the sample map's theme and
  // stage.
  if (line == settings.field_home_chat) return settings;
  return std::nullopt;
}

std::vector<uint8_t> GtStateMessage(int32_t state) {
  std::vector<uint8_t> m = BlankFieldMessage(kGtStateType, kGtStateSize);
  PutLe32(m.data() + 12, static_cast<uint32_t>(state));
  return m;
}

std::vector<uint8_t> GtScoresMessage() {
  std::vector<uint8_t> m = BlankFieldMessage(kGtScoresType, kGtScoresSize);
  // Both ids come first, then both scores, not id and score in pairs.
  PutLe32(m.data() + 12, static_cast<uint32_t>(kGtSideA));
  PutLe32(m.data() + 16, static_cast<uint32_t>(kGtSideB));
  PutLe32(m.data() + 20, static_cast<uint32_t>(kGtScoreA));
  PutLe32(m.data() + 24, static_cast<uint32_t>(kGtScoreB));
  PutLe32(m.data() + 28, static_cast<uint32_t>(kGtMatchId));
  return m;
}

std::vector<uint8_t> GtRemainingTimeMessage(int32_t seconds) {
  std::vector<uint8_t> m = BlankFieldMessage(kGtRemainingTimeType, kGtRemainingTimeSize);
  PutLe32(m.data() + 12, static_cast<uint32_t>(seconds));
  return m;
}

std::vector<uint8_t> LeagueAnnounceMessage(int32_t code) {
  std::vector<uint8_t> m = BlankFieldMessage(kLeagueAnnounceType, kLeagueAnnounceSize);
  PutLe32(m.data() + 12, static_cast<uint32_t>(code));
  return m;
}

std::vector<uint8_t> FateWarStateMessage(int32_t state, int32_t side) {
  std::vector<uint8_t> m = BlankFieldMessage(kFateWarStateType, kFateWarStateSize);
  PutLe32(m.data() + 12, static_cast<uint32_t>(state));
  PutLe32(m.data() + 16, static_cast<uint32_t>(side));
  return m;
}

std::vector<uint8_t> OxQuizStateMessage(int8_t state) {
  std::vector<uint8_t> m = BlankFieldMessage(kOxQuizStateType, kOxQuizStateSize);
  // The state is a single byte; the message's last three bytes stay blank.
  m[12] = static_cast<uint8_t>(state);
  return m;
}

std::vector<uint8_t> FateWarRankingMessage(int32_t seconds_left, const std::string& leader) {
  std::vector<uint8_t> m = BlankFieldMessage(kFateWarRankingType, kFateWarRankingSize);
  // One byte of the name's 20 stays blank to end it: a 25-byte leader is cut to 19, filling bytes
  // 12 to 30.
  const size_t n = std::min(leader.size(), kRankNameBytes - 1);
  std::copy_n(leader.begin(), n, m.begin() + 12);
  // The time sits after the ranking block, whose bytes 32 to 131 stay blank; 1800 seconds goes out
  // as 08 07 00 00.
  PutLe32(m.data() + 132, static_cast<uint32_t>(seconds_left));
  return m;
}

}  // namespace vaelmoor::world
