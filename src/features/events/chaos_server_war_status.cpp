/*
 * Keeps the cross-server war's numbers as they arrive from the server. Each handler checks the
 * message size, then copies little-endian fields from fixed offsets into the one shared status
 * object; Update only runs down the gained-score countdown. The result handler also works out
 * which side won, using the local player's side byte. The rank it leaves in place comes from the
 * latest ranking, so rankings have to arrive before the result for that rank to be current.
 */
#include "features/events/chaos_server_war_status.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "features/events/war_status_shared.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_gates.h"
#include "gamedata/text_routines.h"
#include "gui/gui_manager.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "platform/code_page.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

int32_t ServerWarI32(const uint8_t* message, size_t at) {
  return static_cast<int32_t>(GetLe32(message + at));
}

}  // namespace

ChaosServerWarStatus::ChaosServerWarStatus() {
  punishList.fill(-1);
}

// Reads the side values and own score from the same 160-byte layout that OnRanking takes its time,
// rank, names and top scores from.
void ChaosServerWarStatus::OnTeamScores(const uint8_t* message, size_t size) {
  if (size < 160) return;
  for (size_t i = 0; i < 4; ++i) sideValues[i] = ServerWarI32(message, 16 + 4 * i);
  ownScore = ServerWarI32(message, 36);
}

void ChaosServerWarStatus::OnRanking(const uint8_t* message, size_t size) {
  if (size < 160) return;
  remainingTime = ServerWarI32(message, 12);
  // The fifth score occupies bytes 156 to 159, so the size check above is exactly enough.
  for (size_t i = 0; i < 5; ++i) topScores[i] = ServerWarI32(message, 140 + 4 * i);
  ownRank = ServerWarI32(message, 32);
  resultRank = ownRank;
  ReadWarTopNames(message, 40, topNames);
}

void ChaosServerWarStatus::OnResult(const uint8_t* message, size_t size) {
  if (size < 116) return;
  CloseTopDialogs();
  const jObject_MyPlayer* own = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  const int32_t side = own != nullptr ? own->m_sideByte : -1;
  const int32_t winner = ServerWarI32(message, 12);
  // With no player or another side byte, neither flag nor mark changes. Side 0 with winner 1 sets
  // losePlaying and a mark of 1.
  if (side == 0 || side == 1) {
    const bool win = winner == side;
    (win ? winPlaying : losePlaying) = 1;
    // The mark names the side that won by that test.
    resultMark = win ? side : 1 - side;
  }
  if (!IsViewFlagOn()) ToggleViewFlagDialogs(false);
  resultValue = ServerWarI32(message, 108);
  ownScore = ServerWarI32(message, 104);
  resultValues[0] = ServerWarI32(message, 96);
  resultValues[1] = ServerWarI32(message, 100);
  // No window shows the result: nothing builds one.
  ClearPunishList();
}

void ChaosServerWarStatus::OnEntryCounts(const uint8_t* message, size_t size) {
  if (size < 56) return;
  // Ten counts end at byte 52, within the checked 56; only the upper bound is clamped.
  for (size_t i = 0; i < entryCounts.size(); ++i)
    entryCounts[i] = std::min(ServerWarI32(message, 12 + 4 * i), kMaxEntryCount);
}

void ChaosServerWarStatus::OnScoreGained(const uint8_t* message, size_t size) {
  if (size < 16) return;
  gainedScore = ServerWarI32(message, 12);
  // Update takes one off per call, so the gain lasts 80 updates; a new gain restarts the count.
  gainedScoreCountdown = 80;
}

void ChaosServerWarStatus::UpdateMember(int32_t mode, int32_t characterId) {
  UpdateWarPunishList(punishList, punishIcon.get(), mode, characterId);
}

// -1 marks a free slot, which is why the list is not filled with zeros.
void ChaosServerWarStatus::ClearPunishList() {
  if (punishIcon) punishIcon->active = 0;
  punishList.fill(-1);
}

void ChaosServerWarStatus::Update() {
  if (gainedScoreCountdown > 0) --gainedScoreCountdown;
}

// An early return leaves iconHovered as it was; only the last line clears it.
void ChaosServerWarStatus::UpdateIconHover(int32_t, int32_t) {
  if (state == 0 || state == 2 || CurrentTheme() == 77 ||
      IsChaosServerWarStage(CurrentTheme(), CurrentStage()))
    return;
  if (g_pMyInfoState == nullptr || g_pMyInfoState->Character().level < 40) return;
  // The entry icon's sprite is never loaded: nothing to hover.
  iconHovered = 0;
}

void ChaosServerWarStatus::Release() {
  *this = ChaosServerWarStatus();
}

ChaosServerWarStatus& GetChaosServerWarStatus() {
  static ChaosServerWarStatus status;
  return status;
}

// Any non-zero argument selects the second window.
CGUIDialog* ChaosServerWarWindow(int32_t which) {
  return FindDialog(which == 0 ? 70978 : 71018);
}

}  // namespace vaelmoor
