/*
 * Passes timed-event calls on to the stage, the omok handlers, the mini-game HUD, the monster
 * dictionary and the raid functions. The mini-game calls work on the HUD that TheMinigameHud
 * returns, and the raid calls go to free functions, apart from the time word, which is written to
 * the stage. Records come as bare pointers without a length, so the caller must supply as many
 * bytes as the receiver reads.
 */
#include "features/field_handlers/stage_event_rewards.h"

#include <algorithm>
#include <array>

#include "features/encyclopedia/monster_dictionary.h"
#include "features/features_state.h"
#include "features/field_handlers/action_results.h"
#include "features/field_handlers/field_record_copy.h"
#include "features/field_handlers/omok_messages.h"
#include "features/minigame/minigame_timer.h"
#include "features/minigame/raid/raid_hooks.h"
#include "stage/my_stage.h"
#include "stage/my_stage_war.h"
#include "ui/ui_state.h"

namespace vaelmoor {

// The record must hold FieldMsg217::kBytes bytes, as that constant is passed for its size. Without
// a stage the record is dropped.
void StageEventRewards::OnEventReward(const uint8_t* record) {
  if (g_pMyStage != nullptr)
    OnActionResult(*g_pMyStage, CopyFieldRecord<FieldMsg217>(record, FieldMsg217::kBytes));
}

void StageEventRewards::OnBoardGameSeat(const uint8_t* record) {
  OnOmokSeatState(record);
}

void StageEventRewards::OnBoardGameJoin(const uint8_t* record) {
  OnOmokSeatTitle(record);
}

void StageEventRewards::OnBoardGameMessage(const uint8_t* record) {
  OnOmokMessage(record);
}

void StageEventRewards::StartMinigameHud(int32_t a, int32_t b, int32_t c) {
  minigame::TheMinigameHud().Start(a, b, c);
}

// Writes the HUD's counter directly, whereas the state goes through SetPhase.
void StageEventRewards::SetMinigameRemainingTime(int32_t value) {
  minigame::TheMinigameHud().Counter = value;
}

void StageEventRewards::SetMinigameState(int32_t state) {
  minigame::TheMinigameHud().SetPhase(state);
}

// Two records are cleared, the UI state's mini-game part and the HUD itself; resetting just one
// would leave the other with the old game's values.
void StageEventRewards::ResetMinigameHud() {
  GetUiState().Minigame.Reset();
  minigame::TheMinigameHud().Reset();
}

void StageEventRewards::ClearMinigameSlot(int32_t slot) {
  minigame::TheMinigameHud().RemoveParticipant(slot);
}

void StageEventRewards::ResetMinigameHudIfLastPlayer() {
  minigame::TheMinigameHud().ResetIfAlone();
}

void StageEventRewards::ShowMinigameResults(const uint8_t* record) {
  minigame::TheMinigameHud().ShowResults(record);
}

void StageEventRewards::LoadMonsterDictionaryPage(const std::u16string& path,
                                                  const uint8_t* record) {
  // The dictionary writes the piece words back as it reads them, so it gets its own copy.
  std::array<uint8_t, MonsterDictionary::kPieceMessageSize> message{};
  // Copies kPieceMessageSize bytes whatever really arrived, so the record must be at least that
  // long.
  std::copy_n(record, message.size(), message.begin());
  GetMonsterDictionary().ApplyPieceMessage(path, message.data());
}

void StageEventRewards::SetMonsterDictionaryPieces(const uint8_t* record) {
  GetMonsterDictionary().ApplyPieceUpdate(record);
}

void StageEventRewards::SetRaidActive(uint8_t active) {
  raid::SetRaidActive(active);
}

void StageEventRewards::SetRaidTimerDuration(int32_t ms) {
  raid::SetRaidClockDuration(ms);
}

void StageEventRewards::MarkRaidTime() {
  raid::MarkRaidClock();
}

// The value lives in the stage's war data, not with the raid functions, so it is dropped when
// there is no stage.
void StageEventRewards::SetRaidTimeWord(int32_t value) {
  if (g_pMyStage != nullptr) g_pMyStage->War().RaidCounter = value;
}

void StageEventRewards::SetRaidEntryValue(int32_t value) {
  raid::SetTreeGaugeMax(value);
}

void StageEventRewards::SetRaidValues(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  raid::SetStoneGaugeMaxima(a, b, c, d);
}

// This phase and the result below belong to the stones; the two stage setters after them belong to
// the tree, so SetRaidStagePhase ends in SetTreeResult.
void StageEventRewards::SetRaidPhase(int32_t phase) {
  raid::SetStonePhase(phase);
}

void StageEventRewards::SetRaidResult(int32_t result) {
  raid::SetStoneResult(result);
}

void StageEventRewards::SetRaidStagePhase(int32_t phase) {
  raid::SetTreeResult(phase);
}

void StageEventRewards::SetRaidStage(int32_t stage) {
  raid::SetTreeStage(stage);
}

}  // namespace vaelmoor
