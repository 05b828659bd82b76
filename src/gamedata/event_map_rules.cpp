#include "gamedata/event_map_rules.h"

#include "core/id_bands.h"
#include "tables/map_location_port.h"

namespace vaelmoor {

namespace {

// One unsigned comparison: a value below `first` wraps above the span.
// The two theme-105 tests refuse a theme or stage below 1 first.
bool OnTheme105(int32_t first, int32_t last) {
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  return theme >= 1 && stage >= 1 && theme == 105 && InBand(stage, first, last);
}

}  // namespace

bool IsGtEventMap() {
  return OnTheme105(11, 20);
}

bool IsGtEventMapCopy() {
  return IsGtEventMap();
}

bool IsPvpLeagueMatchMap() {
  return OnTheme105(1, 3);
}

bool IsChaosWarMap(int32_t theme, int32_t stage) {
  return (theme == 10 || theme == 15) && InBand(stage, 41, 46);
}

bool IsChaosServerWarLobby(int32_t theme, int32_t stage) {
  return InBand(theme, 301, 310) && stage == 0;
}

bool IsChaosServerWarStage(int32_t theme, int32_t stage) {
  return InBand(theme, 301, 310) && InBand(stage, 1, 3);
}

bool IsInfinityDungeonMap() {
  return InBand(CurrentTheme(), 2001, 2010);
}

bool IsKbQuizMap() {
  return CurrentTheme() == 100 && CurrentStage() == 43;
}

bool IsWhisperOfMonsterBattleMap(int32_t theme, int32_t stage) {
  return theme == 103 && InBand(stage, 11, 15);
}

bool IsTraGrMap() {
  return CurrentTheme() == 106;
}

bool IsTraGrFieldStage() {
  return CurrentTheme() == 106 && InBand(CurrentStage(), 3, 11);
}

bool IsTraGrStageOne() {
  return CurrentTheme() == 106 && CurrentStage() == 1;
}

bool IsFactionZoneEventMap(int32_t side) {
  if (side != 0 && side != 1) return false;
  const int32_t theme = CurrentTheme();
  return (theme == 10 || theme == 15) && InBand(CurrentStage(), 21, 28);
}

}  // namespace vaelmoor
