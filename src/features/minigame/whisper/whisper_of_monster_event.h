#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "gui/gui_dialog.h"
#include "gui/whisper_ids.h"
#include "objects/game_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"

namespace vaelmoor {

// The lobby maps (theme 103, stages 1 to 3) and the battle maps (theme 103, stages 11 to 15) of
// the timed team battle.
bool IsWhisperOfMonsterMap(int32_t theme, int32_t stage);
// True where the event's start icon must not show: the match flag, the event states and a
// list of maps.
bool IsStartIconHiddenMap();
// The local player exists and takes part (event state 6) on the guardian side (1), or on
// either playing side (1 or 2).
bool IsLocalPlayerGuardian();
// The local player's first guardian aura effect ends (action 2).
void EndOwnGuardianAura();
bool IsLocalPlayerInEvent();

// The timed team battle between the Raroda and the Skeleton sides: the server's phase and
// sub-state, the scores, the ranking, the results, the guardian skill and the punish mark,
// and the announcement banner, the logo and the countdowns the frame update advances. One
// process-wide object; main thread.
class WhisperOfMonsterEvent {
 public:
  // Message sizes (the 12-byte field header first).
  static constexpr size_t kEventStateBytes = 20;
  static constexpr size_t kSideScoresBytes = 20;
  static constexpr size_t kBonusBytes = 20;
  static constexpr size_t kRankingBytes = 140;
  static constexpr size_t kResultBytes = 748;
  static constexpr size_t kJoinResultBytes = 20;
  static constexpr size_t kGuardianSkillBytes = 24;
  static constexpr size_t kPunishMarkBytes = 20;
  static constexpr int32_t kRankingEntries = 5;
  static constexpr int32_t kResultEntries = 30;
  static constexpr int32_t kNameBytes = 20;
  static constexpr int32_t kGuardianEffect = 2738;

  struct Banner {
    int32_t frame = 0;
    int32_t kind = 0;
    int32_t stageA = 0;
    int32_t x = 0;
    int32_t stageB = 0;
  };

  WhisperOfMonsterEvent();
  ~WhisperOfMonsterEvent();
  WhisperOfMonsterEvent(WhisperOfMonsterEvent&&) = default;
  WhisperOfMonsterEvent& operator=(WhisperOfMonsterEvent&&) = default;

  // The sprites, the display objects and the five dialogs (once, by the resource preload);
  // Release takes the dialogs off the manager's list and deletes everything.
  void LoadResources();
  // The plain sprites it loads, and the display objects' names (each a .spr and .mot pair).
  static std::span<const char16_t* const> SpriteFiles();
  static std::span<const char16_t* const> DisplayFiles();
  void Release();
  void RelayoutDialogs();
  // After a map change onto a lobby map: the explanation goes on top.
  void OnEnterEventMap();
  // The stage's mouse hooks for the start icon.
  void OnMouseMove(int32_t x, int32_t y);
  void OnLButtonUp(int32_t x, int32_t y);
  // The result dialogs' close (focus and hover cleared, hidden, non-fixed controls removed)
  // and their check boxes.
  void CloseResultDialog();
  void CloseHostResultDialog();
  bool IsResultCheckBoxChecked() const;
  bool IsHostResultCheckBoxChecked() const;
  CGUIDialog* Dialog(uint32_t id) const;

  // Field message handlers; each takes the message's local copy and ignores a null or short
  // one, and does nothing without the scene and its local player.
  void OnEventState(const uint8_t* message, size_t size);     // 0x03F8
  void OnSideScores(const uint8_t* message, size_t size);     // 0x03F9
  void OnBonusScore(const uint8_t* message, size_t size);     // 0x03FA
  void OnRanking(const uint8_t* message, size_t size);        // 0x03FB
  void OnResult(const uint8_t* message, size_t size);         // 0x03FC
  void OnJoinResult(const uint8_t* message, size_t size);     // 0x03FF
  void OnGuardianSkill(const uint8_t* message, size_t size);  // 0x0401
  void OnPunishMark(const uint8_t* message, size_t size);     // 0x0402
  // Hides the punish mark.
  void StopEffect();

  // The frame update, and one banner step (the stage update takes one more of its own).
  void Update();
  void UpdateBanner();
  void StartBannerKind0();
  void StartBannerKind1();
  void StartBannerKind2();
  void StartBannerKind3(int32_t number);
  void StartBannerKind4();

  // The screen pictures of the phase, after the dialogs; the banner is also drawn by the stage
  // itself, and the own score marker by the scene's object pass.
  void Draw();
  // The start icon's hint while the mouse is over it, 30 pixels below the mouse.
  void DrawStartIconTooltip();
  void DrawBanner();
  void DrawScoreBoard();
  void DrawWaitCountdown();
  void DrawBonusScore();
  void DrawPunishMark();
  void DrawNumber(int32_t x, int32_t y, int32_t value, int32_t alpha, float scale);
  void DrawOwnScoreMarker();

  // The battle maps' hit rule between an attacker and a target (event state and side each).
  bool CanHit(int32_t attackerState, int32_t attackerSide, int32_t targetState, int32_t targetSide,
              bool targetFlag) const;
  // The stage holds Enter and movement during the battle's start.
  bool IsStageInputBlocked() const;
  // The guardian side's action key, pressed in the battle.
  // Battle start for the other sides: the camera moves onto the first guardian in the pool.
  void LookAtGuardian();
  void StartGuardianAction();

  // The countdown number's value, alpha and y for a logo timer on a screen of height h.
  struct CountdownNumber {
    int32_t value = 0;
    int32_t alpha = 0;
    int32_t y = 0;
  };
  static CountdownNumber CountdownAt(int32_t logoTimer, int32_t screenHeight);
  // The colour of the time-left digits of `seconds` (grey when ended, red in the last minute).
  static uint32_t TimeDigitColour(int32_t seconds, int32_t phase);
  // The digit frames and their x offsets of DrawNumber for a value 0..999.
  struct Digit {
    int32_t frame = 0;
    int32_t dx = 0;
  };
  static int32_t NumberDigits(int32_t value, std::array<Digit, 3>& out);

  // A display object of a sprite and motion pair (null unless both loaded).
  struct Display {
    std::unique_ptr<jSprite> sprite;
    std::unique_ptr<jMotionSet> motions;
    std::unique_ptr<jObject> object;
  };
  Display startIcon, startDirection, endDirection, guardianSkill, punishMark;
  std::unique_ptr<CGUIDialog> itemJoinDialog, channelDialog, hostResultDialog, resultDialog,
      explanationDialog;
  std::unique_ptr<jSprite> directionSprite, messageSprite, numberSprite, scoreSprite,
      rarodaWinSprite, skeletonWinSprite, boardSprite, timeDigits, waitDigits, monsterSkillSprite,
      bonusDigits;
  // The dialogs' backgrounds and buttons.
  std::unique_ptr<jSprite> itemJoinBack, joinButton, channelBack, hostResultBack, explanationBack,
      explanationClose, resultBack, channelOk, channelCancel;

  // Shown state of the display objects the loader makes (the drawing reads them).
  uint8_t startIconHovered = 0;
  int32_t startIconHoverFrame = 0;
  uint8_t startDirectionShown = 0;
  uint8_t endDirectionShown = 0;
  uint8_t guardianSkillShown = 1;
  uint8_t punishMarkShown = 0;
  int32_t directionAlpha = 255;

  uint8_t phase = 0;
  uint8_t subState = 0;
  int32_t logoTimer = 0;
  uint8_t logoShown = 0;
  uint8_t logoSecond = 0;
  int32_t timeLeft = 0;
  int32_t bonusTimer = 0;
  int32_t waitSeconds = 0;
  uint8_t cameraOnGuardian = 0;
  Banner banner;
  int32_t bannerActive = 0;
  int32_t bannerNumber = -1;
  uint8_t guardianActive = 0;
  uint32_t guardianStart = 0;
  int32_t guardianTicks = 60;
  uint8_t actionCooling = 0;
  uint32_t actionStart = 0;
  int32_t actionTicks = 15;
  // The guardian action the key started: action code, value and variant 0..4.
  std::array<int32_t, 3> guardianAction{};
  int32_t punishTarget = -1;
  int32_t resultTimer = 0;
  // The copies of 0x03F9, 0x03FA and 0x03FB.
  std::array<uint8_t, kSideScoresBytes> sideScores{};
  std::array<uint8_t, kBonusBytes> bonus{};
  std::array<uint8_t, kRankingBytes> ranking{};
  int32_t resultRank = 0;
  std::array<char16_t, kNameBytes> resultName{};
  uint32_t resultValue = 0;
  std::array<uint32_t, 3> resultValues{};
  // Set by the start of a banner; the drawing tests the banner sprites itself.
  uint8_t bannerSpritesLoaded = 1;

  int32_t RarodaScore() const;
  int32_t SkeletonScore() const;
  int32_t BonusPoints() const;
  int32_t OwnScore() const;

 private:
  void Logo();
  void StartBanner(int32_t kind, int32_t number);
  void StepBannerOneCycle(bool shortKind);
  void StepBannerTwoCycles();
  void RunStartDirection();
  void UpdateLobby();
  void UpdateBattleStart();
  void UpdateBattle();
  void UpdateEnd();
  void DrawBattle();
  void DrawTime(jSprite& digits, int32_t x, int32_t y, int32_t seconds);
  void DrawBand(bool large, int32_t y);
  void DrawTitle(int32_t frame, int32_t y);
};

WhisperOfMonsterEvent& GetWhisperOfMonsterEvent();
// The preload's step: the event's pictures and its five dialogs.
void LoadWhisperOfMonsterWindows();

}  // namespace vaelmoor
