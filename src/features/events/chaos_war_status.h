#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "features/events/war_status_shared.h"
#include "objects/game_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"

namespace vaelmoor {

// The Chaos war's client state as the field server announces it: the state, the entry counts,
// the scores and the top five, the result and the punish list. One object
// (GetChaosWarStatus); main thread. The icon, boards and pictures are drawn by its display.
class ChaosWarStatus {
 public:
  static constexpr size_t kPunishSlots = kWarPunishSlots;
  static constexpr int32_t kMaxEntryCount = 99999;
  static constexpr size_t kNameUnits = kWarNameBytes;

  ChaosWarStatus();

  int32_t GetState() const { return state; }
  void SetState(int32_t newState) { state = newState; }
  // Message 772 (152 bytes), 773 (44), 776 (32), 778 (16); shorter copies are refused.
  void OnTeamScores(const uint8_t* message, size_t size);
  void OnRanking(const uint8_t* message, size_t size);
  void OnResult(const uint8_t* message, size_t size);
  void OnEntryCounts(const uint8_t* message, size_t size);
  void OnScoreGained(const uint8_t* message, size_t size);
  // Mode 1 adds the id to the first free slot; any other mode clears its first slot.
  void UpdateMember(int32_t mode, int32_t characterId);
  void ClearPunishList();
  // Back to the state at construction (the display's objects are dropped).
  void Release();

  // The display: the sprites and screen objects (graphics start-up), the stage's draw and
  // update hooks, the entry icon's hover and click.
  void LoadSprites();
  void LoadPunishIcon();
  void Draw();
  void Update();
  void UpdateIconHover(int32_t cursorX, int32_t cursorY);
  void OnIconClick();
  void DrawTimeAndScoreBoard();
  void DrawTeamScores();
  int32_t GetScoreDigit(int32_t place, int32_t side) const;
  void DrawScoreGained();
  void DrawPunishIcons();
  void StepWinAnimation();
  void StepLoseAnimation();
  // The level band (0..3) of a level; -1 outside 40..194.
  static int32_t LevelBand(int32_t level);

  int32_t state = 0;
  std::array<int32_t, 4> entryCounts{};
  uint8_t entryFull = 0;
  uint8_t iconHovered = 0;
  uint8_t entryOpen = 1;
  std::array<int32_t, kPunishSlots> punishList{};
  std::unique_ptr<jObject> punishIcon;
  int32_t remainingTime = 0;
  uint8_t mapIndex = 0;
  std::array<std::u16string, kWarTopNames> topNames;
  std::array<int32_t, 5> topScores{};
  std::array<int32_t, 2> sideScores{};
  int32_t ownRank = 0;
  int32_t resultRank = 0;
  int32_t gainedScore = 0;
  int32_t ownScore = 0;
  int32_t gainedScoreCountdown = 0;
  int32_t resultValue = 0;
  uint8_t winPlaying = 0;
  int32_t resultTick = 0;
  int32_t resultFrame = -1;
  int32_t resultAlpha = 255;
  uint8_t losePlaying = 0;
  int32_t logoHold = 255;

  std::unique_ptr<jSprite> logoSprite;
  std::unique_ptr<jMotionSet> logoMotion;
  std::unique_ptr<jObject> logoObject;
  std::unique_ptr<jSprite> joinIconSprite;
  std::unique_ptr<jMotionSet> joinIconMotion;
  std::unique_ptr<jObject> joinIcon;
  std::unique_ptr<jSprite> fullIconSprite;
  std::unique_ptr<jMotionSet> fullIconMotion;
  std::unique_ptr<jObject> fullIcon;
  std::unique_ptr<jSprite> scoreNumberSprite;
  std::unique_ptr<jSprite> scoreBoardSprite;
  std::unique_ptr<jSprite> timeBoardSprite;
  std::unique_ptr<jSprite> timeDigitSprite;
  std::unique_ptr<jSprite> gainedScoreSprite;
  std::unique_ptr<jSprite> punishSprite;
  std::unique_ptr<jMotionSet> punishMotion;
  std::unique_ptr<jSprite> winSprite;
  std::unique_ptr<jSprite> loseSprite;
};

ChaosWarStatus& GetChaosWarStatus();
// The war runs on the current map: state 1 on a Chaos war map.
bool ChaosWarRunsOnCurrentMap();

}  // namespace vaelmoor
