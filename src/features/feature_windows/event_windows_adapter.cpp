/*
 * Hands event window messages and queries to the feature object that owns them.
 * OnEventWindowMessage picks the object by message id, and the three helpers above it split an id
 * group further into that object's handlers. Objects reached through a pointer may not exist, and
 * their messages are then dropped, while ids and objects without a case go to the null port in
 * rest_. Records are passed on with their size and are not read here.
 */
#include "features/feature_windows/event_windows_adapter.h"

#include "features/ad_raid/ad_raid_rank_dialog.h"
#include "features/events/gt_event.h"
#include "features/events/pvp_league_match.h"
#include "features/events/tragr_event.h"
#include "features/infinity_dungeon/infinity_dungeon_1p_ui.h"
#include "features/link_buff/raroda_link_buff_info.h"
#include "features/lottery/lottery_dialog.h"
#include "features/minigame/autohunt/auto_hunt.h"
#include "features/minigame/divination/divination_event.h"
#include "features/minigame/yut/yut_game.h"
#include "features/quiz/kb_quiz_event.h"
#include "features/shops/premium_beauty_shop.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"

namespace vaelmoor {
namespace {

// The default stands for 1840, the one remaining id that OnEventWindowMessage lists for this
// event. An id added to that list needs its own case here, or it would be taken as a result.
void OnTraGrMessage(TraGrEvent& event, uint32_t id, const uint8_t* record, size_t size) {
  switch (id) {
    case 1831:
      return event.OnPhase(record, size);
    case 1833:
      return event.OnJoinAnswer(record, size);
    case 1835:
      return event.OnGoldStoreAnswer(record, size);
    case 1836:
      return event.OnRemainingTime(record, size);
    case 1838:
      return event.OnEntryStates(record, size);
    case 1839:
      return event.OnBoardCounter(record, size);
    default:
      return event.OnResult(record, size);
  }
}

// The default stands for 831, the last of the four ids the caller lets through.
void OnKbQuizMessage(KbQuizEvent& quiz, uint32_t id, const uint8_t* record, size_t size) {
  switch (id) {
    case 826:
      return quiz.OnPhase(record, size);
    case 828:
      return quiz.OnQuestion(record, size);
    case 830:
      return quiz.OnRoundRanking(record, size);
    default:
      return quiz.OnFinalRanking(record, size);
  }
}

// Takes the whole range 1855 to 1869, though some numbers in it have no handler. Those, 1856 for
// example, end in the default and are dropped without reaching rest_.
void OnAutoHuntMessage(uint32_t id, const uint8_t* record, size_t size) {
  AutoHunt* hunt = GetAutoHunt();
  if (hunt == nullptr) return;
  switch (id) {
    case 1855:
      return hunt->OnInfo(record, size);
    case 1857:
      return hunt->OnSelfChargeResult(record, size);
    case 1859:
      return hunt->OnAutoChargeResult(record, size);
    case 1861:
      return hunt->OnRunningResult(record, size);
    case 1863:
      return hunt->OnSkillSlotResult(record, size);
    case 1864:
      return hunt->OnGaugeUpdate(record, size);
    case 1866:
      return hunt->OnOptionResult(record, size);
    case 1868:
      return hunt->OnPercentResult(record, size);
    case 1869:
      return hunt->OnOtherPlayerIcon(record, size);
    default:
      return;
  }
}

}  // namespace

// Objects held by pointer are looked up at each call, so the answer can change once one is
// created. The link buff info comes by reference and therefore exists at all times. kSeanceSummon
// is answered by the premium beauty shop's window, the same object that takes message 986.
bool EventWindowsAdapter::EventObjectExists(EventObject object) {
  if (object == EventObject::kAdRaidRanking) return AdRaidRankWindow() != nullptr;
  if (object == EventObject::kSeanceSummon) return PremiumBeautyShopWindow() != nullptr;
  if (object == EventObject::kTraGr) return GetTraGrEvent() != nullptr;
  if (object == EventObject::kKbQuiz) return GetKbQuizEvent() != nullptr;
  if (object == EventObject::kRarodaLinkBuffInfo) return true;
  if (object == EventObject::kAutoHunt) return GetAutoHunt() != nullptr;
  return rest_.EventObjectExists(object);
}

void EventWindowsAdapter::OnEventWindowMessage(uint32_t id, const uint8_t* record, size_t size) {
  // The auto hunt range is cut off before the switch, so a case for an id from 1855 to 1869 added
  // below would not be reached.
  if (id >= 1855 && id <= 1869) return OnAutoHuntMessage(id, record, size);
  switch (id) {
    case 931:
      return GetGtEvent().OnState(record, size);
    case 933:
      return GetGtEvent().OnJoinResult(record, size);
    case 934:
      return GetGtEvent().OnMatchUp(record, size);
    case 935:
      return GetGtEvent().OnResult(record, size);
    case 937:
      return GetGtEvent().OnResultBoard(record, size);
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
    case 1849:
      return GetRarodaLinkBuffInfo().OnLinkBonuses(record, size);
    case 1831:
    case 1833:
    case 1835:
    case 1836:
    case 1838:
    case 1839:
    case 1840:
      // Without the event object the message ends here and is not offered to rest_. The quiz, the
      // beauty shop and the AD raid window follow the same rule.
      if (TraGrEvent* event = GetTraGrEvent()) OnTraGrMessage(*event, id, record, size);
      return;
    case 826:
    case 828:
    case 830:
    case 831:
      if (KbQuizEvent* quiz = GetKbQuizEvent()) OnKbQuizMessage(*quiz, id, record, size);
      return;
    case 818:
      // The run's own display takes 818 and the ranking list 845, while the party ranks 821 and
      // 822 go to a separate party display.
      return InfDunDisplay().SetStageResult(record, size);
    case 821:
      return InfDunPartyDisplay().OnPartyEnterRank(record, size);
    case 822:
      return InfDunPartyDisplay().OnPartyEndRank(record, size);
    case 845:
      InfDunDisplay().OnRankList(record, size);
      return;
    case 913:
      TheLotteryDialog().OnLotteryState(record, size);
      return;
    case 916:
      TheLotteryDialog().OnRoundResult(record, size);
      return;
    case 953:
      return GetYutGame().OnRewardMessage(record, size);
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
      // An id without a case above is left to the null port, so a new message has no effect in a
      // feature until it gets a case here.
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

void EventWindowsAdapter::SetInfinityDungeonState(int32_t state) {
  InfDunDisplay().SetState(state);
}

// The index is a fixed order shared with the caller: 2 with a value of 90 sets the stage seconds
// to 90. An index outside 0 to 4 changes nothing.
void EventWindowsAdapter::SetInfinityDungeonValue(int32_t which, int32_t value) {
  InfinityDungeon1PUI& run = InfDunDisplay();
  switch (which) {
    case 0:
      return run.SetStageNumber(value);
    case 1:
      return run.SetPoints(value);
    case 2:
      return run.SetStageSeconds(value);
    case 3:
      return run.SetTotalSeconds(value);
    case 4:
      // Narrowed to one byte, so just the low eight bits count: 1 stays 1, but 256 would arrive as
      // 0.
      return run.SetCashUsed(static_cast<uint8_t>(value));
    default:
      return;
  }
}

// The result is read back from the event after the set, so the caller gets what the event now
// holds and not simply its own argument.
int32_t EventWindowsAdapter::SetTraGrValue(int32_t value) {
  TraGrEvent* event = GetTraGrEvent();
  if (event == nullptr) return 0;
  event->SetGold(value);
  return event->GetGold();
}

bool EventWindowsAdapter::DivinationResult(const uint8_t* record) {
  return GetDivinationEvent().OnResultMessage(record);
}

bool EventWindowsAdapter::DivinationActive() {
  return GetDivinationEvent().IsActive();
}

// Any non-zero mode is passed on as true, so 2 acts the same as 1.
void EventWindowsAdapter::SetDivinationMode(int32_t mode) {
  GetDivinationEvent().SetMode(mode != 0);
}

// Runs the event's Open and returns its answer.
bool EventWindowsAdapter::FinishDivination() {
  return GetDivinationEvent().Open();
}

// False without a stage or without a local player, so callers may ask before the player has
// entered a map. The id is compared just when both exist.
bool EventWindowsAdapter::OwnPlayerHasServerId(int32_t id) {
  const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  return own != nullptr && own->serverId == id;
}

}  // namespace vaelmoor
