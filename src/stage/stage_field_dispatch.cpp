/*
 * Takes field messages by id, copies the received bytes into a typed record where a layout is
 * used, and passes them to the stage or the monster messages port. Without a stage every field
 * message is dropped, the monster stats (405) included. Relay records are chosen by handler name
 * instead and need only the info state.
 */
#include "stage/stage_field_dispatch.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "stage/monster_messages_port.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"

namespace vaelmoor {

namespace {

// The information update (545): at most 200 entries, and no more than the bytes received hold;
// entries with a negative id are skipped.
void OnCharacterInfoList(const uint8_t* message, size_t available) {
  constexpr size_t kFirst = 16;
  constexpr size_t kEntryBytes = 160;
  auto record = std::make_unique<FieldMsg545>();
  record->Init();
  const size_t received = record->CopyReceived(message, available);
  // With fewer than 16 bytes the count is not fully covered, and the unsigned subtraction below
  // would wrap to a huge value.
  if (received < kFirst) return;
  int64_t count = record->I32(12);
  count = std::min<int64_t>(count, 200);
  // Only whole entries count: 500 bytes received give (500 - 16) / 160 = 3, even if the message
  // claims 10. A negative count stays negative and the loop does not run.
  count = std::min<int64_t>(count, static_cast<int64_t>((received - kFirst) / kEntryBytes));
  for (int64_t i = 0; i < count; ++i) {
    const uint8_t* entry = record->data() + kFirst + static_cast<size_t>(i) * kEntryBytes;
    if (static_cast<int32_t>(GetLe32(entry)) < 0) continue;
    g_pMyStage->OnCharacterInfoUpdate(entry);
  }
}

}  // namespace

void StageFieldDispatch::FieldCase(uint32_t id, const uint8_t* message, size_t available) {
  if (g_pMyStage == nullptr) return;
  if (id == 481) {
    FieldMsg481 record;
    record.Init();
    record.CopyReceived(message, available);
    g_pMyStage->OnDungeonMessage(record);
    return;
  }
  if (id == 405) {
    FieldMsg405 record;
    record.Init();
    record.CopyReceived(message, available);
    GetMonsterMessagesPort().OnMonsterStats(record);
    return;
  }
  if (id == 263) {
    FieldMsg263 record;
    record.Init();
    record.CopyReceived(message, available);
    g_pMyStage->OnPetValueUpdate(record);
  } else if (id == 545) {
    OnCharacterInfoList(message, available);
  } else if (id == 632 && message != nullptr && available > 12) {
    g_pMyStage->SendPendingFriendMemo(static_cast<int8_t>(message[12]));
  }
}

void StageFieldDispatch::RelayHandler(const char* handler, const uint8_t* record, int32_t size) {
  // The size is checked while still signed, as a negative one would become huge in the cast to
  // size_t.
  if (handler == nullptr || record == nullptr || size < 0 || g_pMyInfoState == nullptr) return;
  if (std::strcmp(handler, "MyInfoState::OnPeerValue752") == 0)
    g_pMyInfoState->OnRelayGauge(record, static_cast<size_t>(size), true);
}

void StageFieldDispatch::AnswerPeerSync(int32_t) {}

}  // namespace vaelmoor
