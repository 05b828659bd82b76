#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "gui/auto_hunt_ids.h"
#include "gui/gui_dialog.h"
#include "gui/item_drag_state.h"
#include "resources/sprite.h"
#include "resources/text_kept_wrap.h"

namespace vaelmoor {

// One skill of the eight slots: the skill id (0 or less empty) and its place in the own skill
// lists.
struct AutoHuntSkillRef {
  int32_t id = -1;
  int16_t tab = -1;
  int16_t index = -1;
};

// A skill held with the slot it belongs to (-1 none).
struct AutoHuntSlotSkill {
  int32_t id = -1;
  int16_t tab = -1;
  int16_t index = -1;
  int32_t slot = -1;
};

// The auto-hunt assistant as far as its window goes: the main window and the HUD bar, the
// server's gauge, play level and settings, the skill slots, the start checks and the running
// byte that suspends manual input. The server decides every change; the client only asks.
// Main thread.
class AutoHunt {
 public:
  static constexpr int32_t kTicketItem = 8950613;
  static constexpr int32_t kGaugeFull = 1000000;
  static constexpr int32_t kSkillSlots = 8;

  AutoHunt();
  ~AutoHunt();
  AutoHunt(const AutoHunt&) = delete;
  AutoHunt& operator=(const AutoHunt&) = delete;

  // The interface files LoadSprites loads, in its order.
  static std::span<const char16_t* const> SpriteFiles();
  void LoadSprites();
  void ReleaseSprites();
  void BuildDialogs();
  CGUIDialog& GetMainDialog() { return mainDialog; }
  CGUIDialog& GetMiniDialog() { return miniDialog; }

  bool IsRunning() const { return running != 0; }
  bool AllowsItemMessage(int32_t itemNumber) const;
  int32_t GetBlinkFrame() const { return blinkFrame; }
  uint8_t IsAutoCharge() const { return autoCharge; }
  uint8_t IsMiniVisible() const { return miniDialog.visible; }
  float GetGaugeFraction() const;
  float GetHourFraction() const;
  jSprite* GetPercentSelectSprite() const;
  int32_t GetHoveredPercentRow() const { return hoveredPercentRow; }
  void DrawRunningIcon(int32_t frame, int32_t x, int32_t y);
  void DrawLowGaugeWarning();

  // Per frame.
  void Update();
  void OnStageUpdate();
  void TickSecond();
  void StepBlink();

  // The controls.
  void ShowSettingsPage();
  void ShowGuidePage();
  void Minimize();
  void ToggleHpMpList();
  void TrackPercentRow(int32_t mouseY);
  void OnPercentListClick();
  void OnSelfCharge();
  void OnAutoCharge();
  void OnOption75();
  void OnOption50();
  void OnOption25();
  void OnPlay();
  void OnCancel();
  void Close();
  void PrevGuidePage();
  void NextGuidePage();
  void OnMiniToggle();
  void RestoreFromMini();
  void OpenFromMenu();
  void ShowMini(bool show);
  void ShowMainDialog(bool show);
  void CenterMainDialog();
  bool UpdateTicketTime();

  // The skill slots.
  int32_t GetSkillSlotId(int32_t slot) const;
  void GetSkillSlot(AutoHuntSkillRef& out, int32_t slot) const;
  void SetSkillSlot(int32_t slot, int32_t id, int16_t tab, int16_t index);
  void SetDisplacedSkill(int32_t id, int16_t tab, int16_t index, int32_t slot);
  void GetDisplacedSkill(AutoHuntSlotSkill& out) const { out = displacedSkill; }
  void BeginSlotDrag(int32_t slot);
  int32_t GetDragSlot() const { return slotDrag.slot; }
  void SendSkillSlot(int32_t id, int16_t tab, int16_t index, int32_t slot);
  // A click on one of the eight slots (index 0..7), right or left button.
  void OnSlotClick(int32_t slot, bool rightButton);
  void OnStageRightButton();

  // Running.
  void RequestRunning(bool on);
  void SetRunning(bool on);
  void HideSubDialogs();

  // The requests.
  void SendSelfCharge();
  void SendAutoCharge(uint8_t on);
  void SendOption(uint32_t option);
  void SendPercent(uint32_t percent);

  // The server's answers, each given its full-size record.
  void OnInfo(const uint8_t* record, size_t size);
  void OnSelfChargeResult(const uint8_t* record, size_t size);
  void OnAutoChargeResult(const uint8_t* record, size_t size);
  void OnRunningResult(const uint8_t* record, size_t size);
  void OnSkillSlotResult(const uint8_t* record, size_t size);
  void OnGaugeUpdate(const uint8_t* record, size_t size);
  void OnOptionResult(const uint8_t* record, size_t size);
  void OnPercentResult(const uint8_t* record, size_t size);
  void OnOtherPlayerIcon(const uint8_t* record, size_t size);

  // The bot: its states (one handler each) and its step, run every frame while running.
  void AutoHuntBotReset();
  void AutoHuntBotStep();
  void AutoHuntBotRestart();
  void AutoHuntBotOnStart();
  void AutoHuntBotSettle();
  void AutoHuntBotHunt();
  void AutoHuntBotJumpUp();
  void AutoHuntBotDropDown();
  void AutoHuntBotOnWallAhead();
  void AutoHuntBotTurnAtEdge();
  void AutoHuntBotAttack();
  void AutoHuntBotBackOff();
  int32_t AutoHuntBotGetTarget() const { return targetId; }
  void AutoHuntBotSetTarget(int32_t id) { targetId = id; }
  int32_t AutoHuntBotGetLastDeadMonster() const { return lastDeadId; }
  void AutoHuntBotSetLastDeadMonster(int32_t id) { lastDeadId = id; }
  // The bot's perception and actions.
  bool AutoHuntBotFindNearestMonster();
  void AutoHuntBotTrackTarget();
  bool AutoHuntBotIsTargetInRange() const;
  bool AutoHuntBotTrackTargetInRange();
  void AutoHuntBotCheckAttack();
  bool AutoHuntBotIsSupported() const;
  int32_t AutoHuntBotIsOnDropFloor() const;
  int32_t AutoHuntBotScanFloorAbove() const;
  bool AutoHuntBotUseSkills();
  bool AutoHuntBotUseAttackSkill(int32_t slot);
  bool AutoHuntBotUseBuffSkill(int32_t slot);
  void AutoHuntBotUsePotions();
  // The weapon item ids a skill's weapon class allows (inclusive).
  static std::pair<int32_t, int32_t> WeaponClassRange(uint8_t weaponClass);

  CGUIDialog mainDialog;
  CGUIDialog miniDialog;
  int32_t hoveredPercentRow = -1;
  std::array<AutoHuntSkillRef, kSkillSlots> skillSlots{};
  AutoHuntSlotSkill displacedSkill;
  AutoHuntSlotSkill slotDrag;
  int32_t chargeGauge = 0;
  int32_t percentSetting = 0;
  int32_t playLevel = 1;
  int32_t levelRemainingMs = 0;
  int32_t efficiencyPercent = 100;
  uint32_t blinkLastMs = 0;
  int32_t blinkFrame = 0;
  uint8_t autoCharge = 0;
  int32_t skillRotation = 0;

  // The bot's fields.
  uint8_t allSlotsSelected = 0;
  uint8_t running = 0;
  int32_t botState = 0;
  int32_t subState = 0;
  int32_t skillMode = 0;
  int32_t targetDistance = 10000;
  int32_t targetDx = 10000;
  int32_t targetDy = 10000;
  int32_t trackedId = -1;
  int8_t direction = 0;
  float hpThreshold = 30.0f;
  float mpThreshold = 30.0f;
  uint32_t lastPotionMs = 0;
  uint32_t lastSlotKeyMs = 0;
  std::array<uint8_t, 24> slotUseFlags{};
  uint32_t attackIntervalMs = 1000;
  uint32_t lastAttackMs = 0;
  uint32_t lastSeenMs = 0;
  uint8_t targetKind = 255;
  int32_t targetId = -1;
  int32_t jumpChecks = 0;
  int32_t lastDeadId = -1;
  int32_t nearestMonsterId = -1;
  int32_t idleMs = 0;

  // The tick time of TickSecond; 0 until the first call.
  uint32_t lastTickMs = 0;
  uint8_t tickStarted = 0;

 private:
  CGUIStatic* Static(uint32_t id) const;
  void SetGaugeText(const std::u16string& text);
  void SetLevelFrames();
  void SetEfficiency();
  void ShowLevelText();
  void ShowTimeText(bool capAtLevel5);
  void SetOptionRadios(int32_t option);
  void SetRemainingFromSeconds(uint32_t seconds);

  std::array<std::unique_ptr<jSprite>, 22> sprites_;
  // The low gauge warning's line (DrawLowGaugeWarning), wrapped once for the frames it shows.
  KeptTooltipWrap lowGaugeTip_;
};

// The time text's minute and second strings ("0%d" up to 9).
std::u16string AutoHuntTwoDigits(int32_t value);
// Text 111101 with the level and the two strings.
std::u16string AutoHuntTimeText(int32_t level, int32_t remainingMs, bool capAtLevel5);

// The one object (g_AutoHunt): null until created.
AutoHunt* GetAutoHunt();
AutoHunt& CreateAutoHunt();
// The game dialogs' build: creates the assistant when there is none yet, then its two dialogs.
void BuildAutoHuntDialogs();
void ReleaseAutoHunt();
// 1 while the bot runs (the stage picks up items within reach).
extern uint8_t& g_AutoHuntRunningFlag;

}  // namespace vaelmoor
