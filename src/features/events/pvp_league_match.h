#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The PvP league as the field server drives it: opened by its announcements, the queue results,
// the match progress that switches every character's combat flag, the score board and its
// gauges. One object (GetPvpLeagueMatch); main thread. Its icon and windows are its display's.
class PvpLeagueMatch {
 public:
  static constexpr uint32_t kWaitingDialogId = 70802;
  static constexpr uint32_t kScoreBoardId = 70811;
  static constexpr uint32_t kScoreList = 70817;

  void Reset();
  void Open();
  // Messages 1817 (16 bytes), 1818 (20), 1819 (16), 1820 (212), 1821 (24); shorter copies are
  // refused.
  void OnQueueResult(const uint8_t* message, size_t size);
  void OnLeagueAnnounce(const uint8_t* message, size_t size);
  void OnMatchProgress(const uint8_t* message, size_t size);
  void OnScoreBoard(const uint8_t* message, size_t size);
  void OnGaugeUpdate(const uint8_t* message, size_t size);
  void OnEnterLeagueLobby();
  // Code 4 switches every character's combat flag on, any other code off.
  void SetCombatFlags(int32_t code);
  static bool IsPartyMember(int32_t serverId);
  static bool IsLeagueMonsterType(int32_t typeId);

  uint8_t created = 0;
  uint8_t active = 0;
  uint8_t iconHovered = 0;
  // The entry icon's hit region: whether it takes clicks (its in-use and second bytes).
  uint8_t iconInUse = 0;
  uint8_t iconActive = 0;
  CGUIDialog waitingDialog;
  CGUIDialog scoreBoard;
  std::array<int32_t, 4> entryIds{};
  std::array<int32_t, 4> gaugeCurrent{};
  std::array<int32_t, 4> gaugeMaximum{};
  int32_t ownTeam = -1;
  int32_t state = 0;
  int32_t joinKind = 0;
};

PvpLeagueMatch& GetPvpLeagueMatch();
// Back to the object of start-up (tests).
void ResetPvpLeagueMatch();

}  // namespace vaelmoor
