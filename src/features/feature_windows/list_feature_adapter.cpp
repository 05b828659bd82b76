/*
 * Chooses by list id which feature answers a list control's drawing question. Ids without a case
 * here go to the null port, so a new list needs its own branch in the method concerned.
 */
#include "features/feature_windows/list_feature_adapter.h"

#include "features/events/pvp_league_match.h"
#include "gui/messenger_window_ids.h"
#include "net/chat_room_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kLeagueScoreList = 70817;
constexpr uint32_t kRoomList = kMessengerRoomList;
constexpr uint32_t kReceivedLetterList = kMessengerReceivedLetterList;
constexpr uint32_t kSentLetterList = kMessengerSentLetterList;

template <class Table>
bool RowSet(const Table& table, int32_t row, auto flag) {
  // The bounds are tested before the row is read: with 10 entries, rows -1 and 10 both answer
  // false and flag is never called.
  return row >= 0 && static_cast<size_t>(row) < table.size() && flag(table[row]) != 0;
}

}  // namespace

bool ListFeatureAdapter::ListOptionOn(uint32_t listId) {
  if (listId == kLeagueScoreList) return GetPvpLeagueMatch().active == 1;
  return rest_.ListOptionOn(listId);
}

int32_t ListFeatureAdapter::ListColourMode(uint32_t listId) {
  if (listId == kLeagueScoreList) return GetPvpLeagueMatch().ownTeam;
  return rest_.ListColourMode(listId);
}

bool ListFeatureAdapter::ListRowFlag(uint32_t listId, int32_t row) {
  if (listId == kRoomList)
    return RowSet(g_ChatRoomState.lockTable, row, [](uint8_t locked) { return locked; });
  // The stage is needed only for the letter lists, so the room list is answered before this test.
  // A letter list without a stage gets the null port's answer, as an unknown id does.
  if ((listId != kReceivedLetterList && listId != kSentLetterList) || g_pMyStage == nullptr)
    return rest_.ListRowFlag(listId, row);
  const auto& data = g_pMyStage->WindowsData();
  const auto used = [](const MyStageWindowsData::ParcelSlot& slot) { return slot.used; };
  // Only the two letter ids reach this line, so an id other than the received list's must be the
  // sent list's.
  return RowSet(listId == kReceivedLetterList ? data.ParcelSlotsA : data.ParcelSlotsB, row, used);
}

}  // namespace vaelmoor
