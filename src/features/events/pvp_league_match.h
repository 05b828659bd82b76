#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "gui/gui_dialog.h"
#include "objects/game_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"

namespace vaelmoor {

// The PvP league as the field server drives it: opened by its announcements, the queue results,
// the match progress that switches every character's combat flag, the score board and its
// gauges. One object (GetPvpLeagueMatch); main thread. Its icon and windows are its display's.
class PvpLeagueMatch {
 public:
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

  // The display: the sprites, the entry icon object and the two dialogs (made at the first
  // opening), the dialogs' event callback, the icon's mouse (only the move 0x0200 and the left
  // press 0x0201 act) and the gauges' width in pixels.
  void LoadSprites();
  void CreateIconObject();
  void BuildWaitDialog();
  void BuildScoreBoard();
  static uint32_t OnDialogEvent(uint32_t eventCode, uint32_t controlId, CGUIControl* control);
  // Message 1816: 1 joins the queue, 0 leaves it.
  static void SendQueueRequest(uint8_t request);
  bool IsIconBlocked() const;
  void OnIconMouse(uint32_t message);
  void OnIconPress();
  static int32_t GaugeWidth(int32_t current, int32_t maximum);
  // The gauge statics read the current and maximum values from the static content.
  void ShowGauges() const;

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
  uint8_t displayMade = 0;
  std::unique_ptr<jSprite> entryIconSprite;
  std::unique_ptr<jSprite> joinIconSprite;
  std::unique_ptr<jSprite> waitBackground;
  std::unique_ptr<jSprite> cancelButtonSprite;
  std::unique_ptr<jSprite> teamScoreSprite;
  std::unique_ptr<jSprite> scoreSprite;
  std::array<std::unique_ptr<jSprite>, 6> furtherSprites;
  std::unique_ptr<jMotionSet> iconMotion;
  std::unique_ptr<jObject> iconObject;
};

PvpLeagueMatch& GetPvpLeagueMatch();
// Back to the object of start-up (tests).
void ResetPvpLeagueMatch();

}  // namespace vaelmoor
