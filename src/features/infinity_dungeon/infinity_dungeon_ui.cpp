/*
 * Keeps the state of an infinity dungeon run and moves it along. SetState is the hub: it prepares
 * what a state needs, such as the stage number, the intro's start or an animation's flags, and
 * states 0 and 7 wipe the run. The step methods advance the intro slide and the regeneration
 * countdown, and the drawing code reads the same fields. Ranking messages fill separate tables
 * that neither Clear nor Reset touches.
 */
#include "features/infinity_dungeon/infinity_dungeon_ui.h"

#include <cstring>

#include "core/process_owned.h"
#include "core/screen_size.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gamedata/text_routines.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/object_pool_port.h"

namespace vaelmoor {
namespace {

constexpr size_t kRecordsAt = 12;

// The caller must check the length first: seven records of 136 bytes after the leading 12 end at
// byte 964. The table needs at least seven rows.
void CopyRankRecords(const uint8_t* message, InfDunRankRecord* table) {
  std::memcpy(table, message + kRecordsAt,
              InfinityDungeonUI::kRankRecords * sizeof(InfDunRankRecord));
}

// The party display has no windows of its own.
class InfinityDungeonPartyUI final : public InfinityDungeonUI {};

}  // namespace

InfinityDungeonUI::InfinityDungeonUI() : introX(GetScreenWidth() + 50) {}

// Unlike Reset, this keeps the points, the total time and the stage results, so they outlast a
// change to state 0.
void InfinityDungeonUI::Clear() {
  state = 0;
  stageSeconds = 0;
  stageNumber = 0;
  introX = GetScreenWidth() + 50;
  introHold = kIntroHold;
  regenTicks = kRegenTicks;
  regenDone = 0;
}

void InfinityDungeonUI::Reset() {
  state = 0;
  points = 0;
  stageSeconds = 0;
  totalSeconds = 0;
  stageNumber = 0;
  regenDone = 0;
  stageResult.fill(0);
  introX = GetScreenWidth() + 50;
  introHold = kIntroHold;
  regenTicks = kRegenTicks;
}

// Sets the two flags that PlayInfDunAnimation clears at the last frame, so a finished animation
// can play again.
void InfinityDungeonUI::StartAnimation(jObject* animation) {
  if (animation == nullptr) return;
  animation->inUse = 1;
  animation->active = 1;
}

void InfinityDungeonUI::SetState(int32_t value) {
  state = value;
  switch (value) {
    case 0:
      Clear();
      return;
    case 1:
      if (stageNumber == 0) stageNumber = 1;
      StartAnimation(titleLogo.get());
      return;
    case 2:
      if (stageNumber == 0) stageNumber = 1;
      introX = GetScreenWidth() + 50;
      return;
    case 4:
      // Each call counts, so setting state 4 twice advances two stages.
      ++stageNumber;
      return;
    case 5:
    case 6:
      // The display hid the corner dialogs while it drew.
      if (!IsViewFlagOn()) ToggleViewFlagDialogs(false);
      StartAnimation(value == 5 ? successAnim.get() : failAnim.get());
      return;
    case 7:
      Clear();
      Reset();
      return;
    default:
      return;
  }
}

void InfinityDungeonUI::SetStageResult(const uint8_t* message, size_t size) {
  // Five values of four bytes starting at 16 end at byte 36.
  if (size < 36) return;
  for (size_t i = 0; i < stageResult.size(); ++i)
    stageResult[i] = static_cast<int32_t>(GetLe32(message + 16 + 4 * i));
}

int32_t InfinityDungeonUI::GetStageDigit(int32_t place) const {
  // For stage 235, place 10 gives 235 / 100 = 2, place 1 gives 23 % 10 = 3, and place 0 falls
  // through to 5.
  if (place > 0) return (stageNumber / (place * 10)) % 10;
  return stageNumber % 10;
}

void InfinityDungeonUI::OnPartyEnterRank(const uint8_t* message, size_t size) {
  if (size < 964) return;
  CopyRankRecords(message, enterRankTable.data());
}

void InfinityDungeonUI::OnPartyEndRank(const uint8_t* message, size_t size) {
  if (size < 968) return;
  CopyRankRecords(message, endRankTable.data());
  ownEndRow = static_cast<int32_t>(GetLe32(message + 964));
}

void InfinityDungeonUI::StepIntro() {
  const int32_t width = GetScreenWidth();
  // Outside state 2 the caption is parked beyond the right edge, ready for the next intro.
  if (state != 2) {
    introX = width + 50;
    introHold = kIntroHold;
    return;
  }
  const int32_t half = width / 2;
  if (introX > half || introHold <= 0) introX -= 60;
  if (introX == half && introHold > 0) --introHold;
}

void InfinityDungeonUI::StepRegeneration() {
  const jObject_MyPlayer* own = GetObjectPoolPort().GetMyPlayer();
  if (own == nullptr || own->GetStatusValue() <= 0) return;
  if (--regenTicks <= 0) {
    regenTicks = 0;
    regenDone = 1;
  }
  if (regenDone == 0) return;
  // Back to the dungeon's first map.
  const FieldMsg133 move = BuildFieldMsg133(2001, 1, 1, 1);
  GetFieldServer().SendMapMove(move.data());
}

InfinityDungeonUI& InfDunPartyDisplay() {
  return ProcessOwned<InfinityDungeonPartyUI>();
}

void ResetInfDunPartyDisplay() {
  // Assigns a fresh object over the shared one, so references to it stay valid while its tables,
  // counters and sprites are replaced.
  InfDunPartyDisplay() = InfinityDungeonUI{};
}

}  // namespace vaelmoor
