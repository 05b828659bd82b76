#include "features/feature_windows/list_feature_adapter.h"

#include "features/events/pvp_league_match.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kLeagueScoreList = 70817;

}  // namespace

bool ListFeatureAdapter::ListOptionOn(uint32_t listId) {
  if (listId == kLeagueScoreList) return GetPvpLeagueMatch().active == 1;
  return rest_.ListOptionOn(listId);
}

int32_t ListFeatureAdapter::ListColourMode(uint32_t listId) {
  if (listId == kLeagueScoreList) return GetPvpLeagueMatch().ownTeam;
  return rest_.ListColourMode(listId);
}

}  // namespace vaelmoor
