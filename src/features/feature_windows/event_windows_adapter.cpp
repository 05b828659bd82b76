#include "features/feature_windows/event_windows_adapter.h"

#include "features/ad_raid/ad_raid_rank_dialog.h"
#include "features/events/gt_event.h"
#include "features/events/pvp_league_match.h"
#include "features/infinity_dungeon/infinity_dungeon_1p_ui.h"
#include "features/lottery/lottery_dialog.h"
#include "features/shops/premium_beauty_shop.h"

namespace vaelmoor {

bool EventWindowsAdapter::EventObjectExists(EventObject object) {
  if (object == EventObject::kAdRaidRanking) return AdRaidRankWindow() != nullptr;
  if (object == EventObject::kSeanceSummon) return PremiumBeautyShopWindow() != nullptr;
  return rest_.EventObjectExists(object);
}

void EventWindowsAdapter::OnEventWindowMessage(uint32_t id, const uint8_t* record, size_t size) {
  switch (id) {
    case 931:
      return GetGtEvent().OnState(record, size);
    case 933:
      return GetGtEvent().OnJoinResult(record, size);
    case 934:
      return GetGtEvent().OnMatchUp(record, size);
    case 935:
      return GetGtEvent().OnResult(record, size);
    case 938:
      return GetGtEvent().OnScores(record, size);
    case 940:
      return GetGtEvent().OnRemainingTime(record, size);
    case 1817:
      return GetPvpLeagueMatch().OnQueueResult(record, size);
    case 1818:
      return GetPvpLeagueMatch().OnLeagueAnnounce(record, size);
    case 1819:
      return GetPvpLeagueMatch().OnMatchProgress(record, size);
    case 1820:
      return GetPvpLeagueMatch().OnScoreBoard(record, size);
    case 1821:
      return GetPvpLeagueMatch().OnGaugeUpdate(record, size);
    case 845:
      InfDunDisplay().OnRankList(record, size);
      return;
    case 913:
      TheLotteryDialog().OnLotteryState(record, size);
      return;
    case 916:
      TheLotteryDialog().OnRoundResult(record, size);
      return;
    case 986:
      if (PremiumBeautyShop* shop = PremiumBeautyShopWindow()) shop->OnPickupResult(record, size);
      return;
    case 1844:
      if (AdRaidRankDialog* window = AdRaidRankWindow()) window->OnTopRanking(record, size);
      return;
    case 1845:
      if (AdRaidRankDialog* window = AdRaidRankWindow()) window->OnCutLineList(record, size);
      return;
    default:
      rest_.OnEventWindowMessage(id, record, size);
      return;
  }
}

bool EventWindowsAdapter::PvpLeagueMatchActive() {
  return GetPvpLeagueMatch().active != 0;
}

void EventWindowsAdapter::PreparePvpLeagueMatchState() {
  GetPvpLeagueMatch().Open();
}

int32_t EventWindowsAdapter::PvpLeagueMatchStateWord() {
  return GetPvpLeagueMatch().state;
}

void EventWindowsAdapter::ApplyPvpLeaguePlayerFlags(int32_t mode) {
  GetPvpLeagueMatch().SetCombatFlags(mode);
}

}  // namespace vaelmoor
