#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "objects/game_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"

namespace vaelmoor {

// The gt_ team battle as the field server drives it: its state 0 to 7, the join result, the
// match-up names, the scores and the remaining time, with the join and status requests. One
// object (GetGtEvent); main thread. Its icon, screens and result window are drawn by its display.
class GtEvent {
 public:
  static constexpr size_t kNameUnits = 20;
  static constexpr int32_t kBattleSeconds = 300;

  void Reset();
  void ReleaseSprites();
  void LoadSprites();
  void StartTimer();
  bool IsHidden() const;
  void Update();
  void SendJoin(uint8_t flag);
  void RequestStatus();
  // Messages 931, 933, 934 (100 bytes), 935, 938 (32), 940 (16); shorter copies are refused.
  void OnState(const uint8_t* message, size_t size);
  void OnJoinResult(const uint8_t* message, size_t size);
  void OnMatchUp(const uint8_t* message, size_t size);
  void OnResult(const uint8_t* message, size_t size);
  void OnScores(const uint8_t* message, size_t size);
  void OnRemainingTime(const uint8_t* message, size_t size);
  // Message 937 (10572 bytes): the result board into list 71103 of the result window.
  void OnResultBoard(const uint8_t* message, size_t size);

  // The display: the stage's draw while Running, its mouse messages (only the move 0x0200 and
  // the left press 0x0201 act), and the join question's OK.
  void Draw();
  void HandleMouse(uint32_t message);
  void OnJoinQuestionOk();
  void DrawLogo();
  void DrawIcon();
  void DrawIconTooltip();
  void DrawCountdown();
  void DrawStart();
  void DrawScoreBoard();
  void DrawMatchUp();
  void DrawNoOpponent();
  void DrawResult();
  // Place 0 the units, any other place p (score / (10 p)) % 10.
  int32_t GetScoreDigit(int32_t place, int32_t side) const;

  std::array<std::u16string, 4> MatchUpNames;
  int32_t MatchUpKind = 0;
  int32_t Result = 0;
  uint8_t StartShown = 0;
  uint8_t Enabled = 0;
  uint8_t Running = 0;
  int32_t State = 0;
  int32_t JoinResult = 0;
  uint32_t StartTime = 0;
  uint32_t Elapsed = 0;
  uint8_t Hover = 0;
  int32_t RemainingSeconds = 0;
  int32_t ScoreA = 0;
  int32_t ScoreB = 0;
  int32_t ShownScoreA = 0;
  int32_t ShownScoreB = 0;
  int32_t SideA = 0;
  int32_t SideB = 0;
  int32_t MatchId = 0;
  std::unique_ptr<jObject> IconObject;
  std::unique_ptr<jObject> LogoObject;
  std::unique_ptr<jSprite> IconFullSprite;
  std::unique_ptr<jSprite> IconJoinSprite;
  std::unique_ptr<jSprite> IconProgressSprite;
  std::unique_ptr<jMotionSet> IconMotion;
  std::unique_ptr<jSprite> NumberSprite;
  std::unique_ptr<jSprite> LogoSprite;
  std::unique_ptr<jMotionSet> LogoMotion;
  std::unique_ptr<jSprite> ScoreSprite;
  std::unique_ptr<jSprite> StartSprite;
  std::unique_ptr<jSprite> WinSprite;
  std::unique_ptr<jSprite> LoseSprite;
  std::unique_ptr<jSprite> BackSprite;
  std::unique_ptr<jSprite> TitleSprite;
  std::unique_ptr<jSprite> BoardSprite;
  // The two scores' pop scales; they keep their value between events.
  float PopScaleA = 1.6f;
  float PopScaleB = 1.6f;
};

GtEvent& GetGtEvent();
// Back to the all-zero object of start-up, before its first reset (tests).
void ResetGtEvent();

}  // namespace vaelmoor
