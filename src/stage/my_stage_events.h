#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "tables/table_classes.h"

namespace vaelmoor {

class MyStage;

// The event states and the result board of the stage's field messages.
struct MyStageEvents {
  uint8_t ThrowBusy = 0;
  // The timed bonus's clock (cleared when the bonus ends).
  std::array<int32_t, 4> BonusClock{};
  uint8_t PendingEventRefused = 0;
  uint8_t PendingEventKind = 0;
  int8_t EventStateA = 0;
  int8_t EventPhaseA = 0;
  int8_t EventStateB = 0;
  int8_t EventPhaseB = 0;
  std::array<std::u16string, 10> EventResultNames;
  std::array<int32_t, 10> EventResultValues{};
  std::array<int32_t, 4> EventResultExtra{};
  uint8_t EventMapArmed = 0;
  // The result board dialog's result mode (0 or 1).
  int32_t EventResultMode = 0;
  // The name last taken from a list window, and the row of the list windows to take it after
  // (-1: the first selected row).
  std::u16string LetterTargetName;
  int32_t ListPickIndex = -1;
  // The messenger list's row a letter answers, and the name taken from it.
  int16_t LetterRowIndex = 0;
  std::u16string LetterReplyName;
  // Message 541: its dungeon text and its notice line were shown (a count of 0 re-arms both).
  uint8_t CountNoticeShown = 0;
  uint8_t CountNoticeLineShown = 0;
  // Message 537's value: the sum of its two values times 40.
  int32_t StageValue537 = 0;
  // The event window's attendance rewards, loaded at their first use.
  std::unique_ptr<AttendanceRewardTbl> AttendanceRewards;
};

void OnEventNpcRound(MyStage& stage, const uint8_t* message, size_t size);
void OnPendingEvent(MyStage& stage, const uint8_t* message, size_t size);
void SetStageValue537(MyStage& stage, const uint8_t* message, size_t size);
void OnRequestResult597(MyStage& stage, const uint8_t* message, size_t size);
void OnNotice550(MyStage& stage, const uint8_t* message, size_t size);
void OnEventStates(MyStage& stage, const uint8_t* message, size_t size);
void OnEventResultBoard(MyStage& stage, const uint8_t* message, size_t size);
void OnQWKeeperScore(MyStage& stage, const uint8_t* message, size_t size);
void OnQWKeeperResult(MyStage& stage, const uint8_t* message, size_t size);
// 547, the QWKeeper room: results 1 and 2 start a 1P or 2P game (2 with caption kind 202 prepares
// the pre-start), 3 ends it; other results refuse with a notice.
void OnQWKeeperState(MyStage& stage, const uint8_t* message, size_t size);
// 552, a QWKeeper board result, handed to the game.
void OnQWKeeperBoard(MyStage& stage, const uint8_t* message, size_t size);
void SendPendingFriendMemo(MyStage& stage, int8_t result);
void SendMemberNameRequest(MyStage& stage);
void ClearEventLists(MyStage& stage);
// MyStage::TakeSelectedListName: the selected row's name of the first shown list window (28018,
// 28014, 28016) becomes LetterTargetName, and with `alsoWhisper` the whisper target too; the
// row to look after is forgotten either way.
void TakeSelectedListName(MyStage& stage, bool alsoWhisper);
// MyStage::TakeLetterListName: the second text of row LetterRowIndex of the messenger's list
// kMessengerFriendList becomes LetterReplyName (unchanged without that row).
void TakeLetterListName(MyStage& stage);
// MyStage::DrawBonusHint: the timed bonus's hint beside the pointer while its mark is hovered
// (not over the auction windows), fading in and out.
void DrawBonusHint(MyStage& stage);

}  // namespace vaelmoor
