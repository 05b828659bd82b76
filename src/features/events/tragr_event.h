#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "gui/gui_dialog.h"
#include "resources/sprite.h"

namespace vaelmoor {

// The TraGr event as the field server drives it by its phase: the join flow, the event gold and
// its store keys with their cooldown, the timed damage periods chosen by the announced remaining
// time, the entry board's states and the result window. One object (GetTraGrEvent); main thread.
// Its windows and drawing belong to its display.
class TraGrEvent {
 public:
  static constexpr uint32_t kStoreDialogId = 71900;
  static constexpr uint32_t kResultDialogId = 71914;
  static constexpr int32_t kGoods = 5;
  struct Good {
    int32_t itemId;
    int32_t key;
    int32_t goldNeeded;
    float cooldown;
  };
  static const std::array<Good, kGoods>& Goods();

  TraGrEvent() = default;
  ~TraGrEvent();
  TraGrEvent(const TraGrEvent&) = delete;
  TraGrEvent& operator=(const TraGrEvent&) = delete;
  void Reset();

  // The display: the five sprites (the last load's result), the store and result windows (built
  // once with the game's dialogs), the stage's draw hook and the join icon's mouse (the move
  // 0x0200 and the left release 0x0202 act).
  bool LoadSprites();
  void ReleaseSprites();
  void BuildDialogs();
  // Set by the first BuildDialogs: the windows are listed with the manager once.
  bool dialogsBuilt = false;
  void Draw();
  void DrawJoinIcon();
  void DrawEntryBoard();
  void DrawTimer(int32_t x0);
  void DrawDamageEffect();
  // Strictly within 33 pixels of the icon's centre.
  bool IconUnder(float x, float y) const;
  void OnJoinIconMouse(uint32_t message, float x, float y);
  // Field messages 1831, 1833, 1835, 1836, 1838, 1839 and 1840; shorter copies are refused.
  void OnPhase(const uint8_t* message, size_t size);
  void OnJoinAnswer(const uint8_t* message, size_t size);
  void OnGoldStoreAnswer(const uint8_t* message, size_t size);
  void OnRemainingTime(const uint8_t* message, size_t size);
  void OnEntryStates(const uint8_t* message, size_t size);
  void OnBoardCounter(const uint8_t* message, size_t size);
  void OnResult(const uint8_t* message, size_t size);
  // The yes of the join question.
  void OnJoinConfirmed();
  void OnStageUpdate();
  // A map change's answer: on the TraGr map, leaving for another theme hides the store window,
  // shows the views the event hid and gives the minimap its medium size.
  void OnMapLeave(int32_t destination_theme);
  void Update();
  void ProcessGoldStoreKeys();

  int32_t GetPhase() const { return Phase; }
  uint32_t GetDamageTime() const { return DamageTimeLeft; }
  int32_t GetGold() const { return Gold; }
  void SetGold(int32_t gold) { Gold = gold; }
  uint8_t IsJoinIconShown() const { return JoinIconShown; }
  uint8_t SetJoinIconShown(uint8_t shown) { return JoinIconShown = shown; }
  // Phases 2 and 3.
  bool IsRunning() const { return Phase == 2 || Phase == 3; }

  CGUIDialog* StoreDialog = nullptr;
  CGUIDialog* ResultDialog = nullptr;
  std::unique_ptr<jSprite> NumberSprite;
  std::unique_ptr<jSprite> BoardSprite;
  std::unique_ptr<jSprite> StoreSprite;
  std::unique_ptr<jSprite> JoinIconSprite;
  std::unique_ptr<jSprite> ResultSprite;
  std::array<uint8_t, kGoods> GoodActive{};
  float CooldownLeft = 0.0f;
  float CooldownLength = 0.0f;
  int32_t Gold = 0;
  uint32_t RemainingTime = 0;
  uint32_t DamageTimeLeft = 0;
  int32_t DamageAmount = 0;
  uint32_t DamageInterval = 0;
  int32_t BoardCounter = 0;
  int32_t Phase = 0;
  int32_t JoinAnswer = 0;
  uint8_t JoinIconShown = 0;
  uint32_t IconFrame = 0;
  uint32_t DamageEffectFrame = 0;
  uint8_t IconHovered = 0;
  int32_t IconX = 0;
  int32_t IconY = 0;
  uint8_t JoinPending = 0;
  std::array<int32_t, 8> EntryStates{};
  CGUIDialog StoreWindow;
  CGUIDialog ResultWindow;

 private:
  void ClearGoodBuffs();
  void ApplyDamageTick();
};

// Null until CreateTraGrEvent, which replaces an existing one.
TraGrEvent* GetTraGrEvent();
// The game dialogs' build of its two windows: those of the event the preload made, built once;
// without it nothing.
void BuildTraGrEventDialogs();
TraGrEvent& CreateTraGrEvent();
// No object, and the three clocks taken again on first use (tests).
void ResetTraGrEvent();

}  // namespace vaelmoor
