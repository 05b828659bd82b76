#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "field/field_msg_layouts.h"
#include "stage/stage_record_helpers.h"

namespace vaelmoor {

class MyStage;
class jSprite;

// The dungeon text display, its tables and sprites, the result and limit timers.
struct MyStageInDun {
  int32_t InDunResultValue = -1;
  int32_t InDunResultTimer = -1;
  int32_t InDunResultAlpha = -1;
  int32_t InDunLimitTimer = -1;
  uint8_t InDunFrozen = 0;
  // The dungeon entry texts shown once per dungeon.
  std::array<uint8_t, 20> DungeonTextShown{};
  std::vector<InDunEntry> InDunEntries;
  std::unique_ptr<jSprite> InDunThemeSprite;
  std::unique_ptr<jSprite> InDunResultSprite;
  std::unique_ptr<jSprite> InDunLimitTimeSprite;
  std::unique_ptr<jSprite> CwTimeSprite;
  // The dungeon text display (the result and limit timers are the field handlers' above): the
  // text's timers and alpha, its colour kind, entry id (-1: a sent text), message kind, the
  // camera point it moves the view to and the sent text itself (at most 256 characters).
  int32_t InDunTextTimer = -1;
  int32_t InDunTextDuration = 0;
  int32_t InDunTextAlpha = -1;
  int32_t InDunResultKind = -1;
  int32_t InDunEntryId = -1;
  int32_t InDunMessageKind = -1;
  int32_t InDunCameraX = 0;
  int32_t InDunCameraY = 0;
  uint8_t InDunCameraMove = 0;
  std::u16string InDunDirectText;
  uint8_t DirectionDrawSuppressed = 0;
  // The boss gauge's start value (a field handler sets it; -1 after the gauge went off). The
  // boss's monster id is BossMonsterId.
  int32_t BossGaugeValue = -1;
  // The entered map's dungeon entry (index into InDunEntries, -1 none) and the update steps
  // until its entry text starts (-1 off), both set by the map change.
  int16_t InDunEntryIndex = -1;
  int32_t InDunNoticeDelay = -1;
};

void UpdateInDunDisplay(MyStage& stage);
void SetInDunLimitTimer(MyStage& stage, const uint8_t* message, size_t size);
void OnInDunResult(MyStage& stage, const uint8_t* message, size_t size);
void LoadInDunData(MyStage& stage, const std::u16string& path);
void ResetInDunState(MyStage& stage, uint8_t keepEntries);
// A dungeon message (field message 481 or one the stage builds): a dungeon text or the boss
// gauge switched on or off.
void OnDungeonMessage(MyStage& stage, const FieldMsg481& message);
// A text of ours in the dungeon text display: a dungeon message of `kind` carrying the text in
// the client code page (cut to 255 bytes on a whole character), taken as a received one.
void ShowDungeonText(MyStage& stage, std::u16string_view text, uint16_t kind);
void DrawInDunDisplay(MyStage& stage);

}  // namespace vaelmoor
