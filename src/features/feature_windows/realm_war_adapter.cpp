/*
 * Routes war and realm-event traffic from the field code to the status object of the war
 * concerned. Messages are chosen by id and handed on as raw bytes with their size; the setters and
 * getters pass single values to and from the same objects. The adapter keeps no war state of its
 * own, so what a setter stores can be read back only through the feature. Calls that need the
 * stage, the own state or the player object test for it first, since these can be missing.
 */
#include "features/feature_windows/realm_war_adapter.h"

#include "charselect/my_char_select.h"
#include "features/cw_att/cw_att_ranking.h"
#include "features/events/chaos_server_war_status.h"
#include "features/events/chaos_war_status.h"
#include "features/events/screen_effect_holder.h"
#include "features/minigame/fatewar/fate_war_status.h"
#include "features/minigame/whisper/whisper_of_monster_event.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "world/scene_project.h"

namespace vaelmoor {

// The record is only borrowed for the call. Each case must hand on the size along with the
// pointer, since the handlers have no other measure of the record's length.
void RealmWarAdapter::OnWarMessage(uint32_t id, const uint8_t* record, size_t size) {
  CwAttRanking* window = TheCwAttRanking();
  switch (id) {
    // The three CW_ATT answers are dropped when the window does not exist; they do not fall
    // through to the null port.
    case 857:
      if (window != nullptr) window->OnApplyResult(record, size);
      return;
    case 859:
      if (window != nullptr) window->OnDonationResult(record, size);
      return;
    case 861:
      if (window != nullptr) window->OnRankingList(record, size);
      return;
    case 784:
      // One 784 record feeds two handlers, the team scores first and then the ranking, and both
      // receive it whole.
      GetChaosServerWarStatus().OnTeamScores(record, size);
      return GetChaosServerWarStatus().OnRanking(record, size);
    case 785:
      return GetChaosServerWarStatus().OnResult(record, size);
    case 788:
      GetChaosServerWarStatus().OnEntryCounts(record, size);
      // The entry flag at offset 52 is read only from a record of at least 56 bytes. A 40-byte
      // record still goes to OnEntryCounts but leaves entryOpen as it was.
      if (size >= 56) GetChaosServerWarStatus().entryOpen = record[52];
      return;
    case 789:
      return GetChaosServerWarStatus().OnScoreGained(record, size);
    case 1016:
      return GetWhisperOfMonsterEvent().OnEventState(record, size);
    case 1017:
      return GetWhisperOfMonsterEvent().OnSideScores(record, size);
    case 1018:
      return GetWhisperOfMonsterEvent().OnBonusScore(record, size);
    case 1019:
      return GetWhisperOfMonsterEvent().OnRanking(record, size);
    case 1020:
      return GetWhisperOfMonsterEvent().OnResult(record, size);
    case 1023:
      return GetWhisperOfMonsterEvent().OnJoinResult(record, size);
    case 1025:
      return GetWhisperOfMonsterEvent().OnGuardianSkill(record, size);
    case 1026:  // handed here only on the event's battle maps
      return GetWhisperOfMonsterEvent().OnPunishMark(record, size);
    case 1006:
      return GetFateWarStatus().OnScoresMessage(record, size);
    case 1014:
      return GetFateWarStatus().OnRankingMessage(record, size);
    case 1015:
      return GetFateWarStatus().OnOwnScoreMessage(record, size);
    default:
      rest_.OnWarMessage(id, record, size);
      return;
  }
}

void RealmWarAdapter::SetChaosServerWarState(int32_t state) {
  GetChaosServerWarStatus().SetState(state);
}

bool RealmWarAdapter::CwAttRankDialogExists() {
  return TheCwAttRanking() != nullptr;
}

void RealmWarAdapter::PlayScreenEffect(int32_t motion) {
  if (ScreenEffectHolder* holder = GetScreenEffectHolder()) holder->OnPlayMessage(motion);
}

// Each war keeps its own member list, so the same character can be updated in one without touching
// the others. A war without a branch here goes to the null port.
void RealmWarAdapter::UpdateWarMember(RealmWar war, int8_t mode, int32_t character) {
  if (war == RealmWar::kChaosWar) return GetChaosWarStatus().UpdateMember(mode, character);
  if (war == RealmWar::kChaosServerWar)
    return GetChaosServerWarStatus().UpdateMember(mode, character);
  if (war == RealmWar::kFateWar) return GetFateWarStatus().UpdateMember(mode, character);
  rest_.UpdateWarMember(war, mode, character);
}

uint8_t RealmWarAdapter::FateWarPhaseByte() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().faction : 255;
}

// Returns false and stores nothing while the project or its player is missing, so a caller can
// tell that the side was not kept. The byte is stored as signed: 255 is kept as -1, and
// OwnSideByte then reports -1.
bool RealmWarAdapter::SetOwnSideByte(uint8_t side) {
  jObject_MyPlayer* own = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  if (own == nullptr) return false;
  own->m_sideByte = static_cast<int8_t>(side);
  return true;
}

// On false the caller's variable keeps its earlier value.
bool RealmWarAdapter::OwnSideByte(int8_t& side) {
  jObject_MyPlayer* own = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  if (own == nullptr) return false;
  side = own->m_sideByte;
  return true;
}

void RealmWarAdapter::ShowFateWarResult(const uint8_t* record, size_t size) {
  GetFateWarStatus().ShowResult(record, size);
}

int32_t RealmWarAdapter::ChannelIndex() {
  return GetMyCharSelect().GetChannelIndex();
}

void RealmWarAdapter::SetFateWarState(int32_t state) {
  GetFateWarStatus().SetState(state);
}

// This flag goes to the status object's notice mode and has no bearing on FateWarPhaseByte, which
// reads the own character's faction.
void RealmWarAdapter::SetFateWarPhaseFlag(int32_t flag) {
  GetFateWarStatus().SetNoticeMode(flag);
}

void RealmWarAdapter::StartFateWarBoard() {
  GetFateWarStatus().StartDirection();
}

// The round is shown as an announcement; FateWarDisplayValue asks the same status object for the
// announcement's number.
void RealmWarAdapter::SetFateWarRound(int32_t round) {
  GetFateWarStatus().ShowAnnouncement(round);
}

int32_t RealmWarAdapter::FateWarDisplayValue() {
  return GetFateWarStatus().GetAnnouncementNumber();
}

int32_t RealmWarAdapter::FateWarState() {
  return GetFateWarStatus().GetState();
}

void RealmWarAdapter::SetFateWarPlayerValue(int32_t index, int32_t character, int32_t value) {
  GetFateWarStatus().StoreKillCount(index, character, value);
}

void RealmWarAdapter::SetFateWarOwnKillCount(int32_t count) {
  GetFateWarStatus().SetOwnKillCount(count);
}

// Only the low byte survives the cast, so the flag must lie within 0 to 255: 256 would arrive as
// 0.
void RealmWarAdapter::SetFateWarActiveFlag(int32_t flag) {
  GetFateWarStatus().SetActiveFlag(static_cast<uint8_t>(flag));
}

void RealmWarAdapter::SetFateWarSide(int32_t side) {
  GetFateWarStatus().SetSide(side);
}

void RealmWarAdapter::PlayMapBgm(int32_t theme, int32_t stage) {
  // The qualifier is required, because the method's own name hides the free function inside the
  // class. The null test comes first since the stage is passed by reference.
  if (g_pMyStage != nullptr) vaelmoor::PlayMapBgm(*g_pMyStage, theme, stage);
}

std::u16string RealmWarAdapter::OwnCharacterName() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().Name() : std::u16string();
}

}  // namespace vaelmoor
