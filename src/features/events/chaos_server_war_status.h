#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "features/events/war_status_shared.h"
#include "objects/game_object.h"

namespace vaelmoor {

class CGUIDialog;

// The cross-server war's client state, the Chaos war's twin with its own messages: ten entry
// counts, four side values, the ten result pairs. It has no screen elements: its sprites and
// objects are never loaded, so its icon is never hovered and its punish list never changes.
// One object (GetChaosServerWarStatus); main thread.
class ChaosServerWarStatus {
 public:
  static constexpr size_t kPunishSlots = kWarPunishSlots;
  static constexpr int32_t kMaxEntryCount = 99999;
  static constexpr size_t kNameUnits = kWarNameBytes;

  ChaosServerWarStatus();

  int32_t GetState() const { return state; }
  void SetState(int32_t newState) { state = newState; }
  // Message 784 (160 bytes), 785 (116), 788 (56), 789 (16); shorter copies are refused.
  void OnTeamScores(const uint8_t* message, size_t size);
  void OnRanking(const uint8_t* message, size_t size);
  void OnResult(const uint8_t* message, size_t size);
  void OnEntryCounts(const uint8_t* message, size_t size);
  void OnScoreGained(const uint8_t* message, size_t size);
  void UpdateMember(int32_t mode, int32_t characterId);
  void ClearPunishList();
  void Update();
  void UpdateIconHover(int32_t cursorX, int32_t cursorY);
  void OnStageClick(int32_t, int32_t) {}
  void DrawHud() {}
  void Release();

  int32_t state = 0;
  std::array<int32_t, 10> entryCounts{};
  uint8_t iconHovered = 0;
  uint8_t entryOpen = 1;
  std::array<int32_t, kPunishSlots> punishList{};
  // Never created: the war has no punish icon.
  std::unique_ptr<jObject> punishIcon;
  int32_t remainingTime = 0;
  std::array<std::u16string, kWarTopNames> topNames;
  std::array<int32_t, 5> topScores{};
  std::array<int32_t, 4> sideValues{};
  int32_t ownRank = 0;
  int32_t resultRank = 0;
  int32_t gainedScore = 0;
  int32_t ownScore = 0;
  int32_t gainedScoreCountdown = 0;
  int32_t resultValue = 0;
  std::array<int32_t, 2> resultValues{};
  uint8_t winPlaying = 0;
  uint8_t losePlaying = 0;
  // The side mark a result window would show: 0 side 0 won, 1 side 1 won, -1 not set.
  int32_t resultMark = -1;
};

ChaosServerWarStatus& GetChaosServerWarStatus();

// The two cross-server war windows (first 70978, second 71018); null while not built.
CGUIDialog* ChaosServerWarWindow(int32_t which);

}  // namespace vaelmoor
