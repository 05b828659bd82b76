#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "objects/interface_item_object.h"

namespace vaelmoor {

class jObject_PET;
class jSprite;
class jMotionSet;
struct ItemData;

// The storage courier: after the stage's entry a doll walks up to the own character, throws the
// storage icon and walks off; the icon then floats above the character and opens the cash
// storage (dialog 70563) when clicked. It plays only while the storage list of message 0x01CC
// has entries. The stage owns one. Main thread.
class StorageCourier {
 public:
  static constexpr int32_t kStartDelay = 200;
  static constexpr int32_t kReadyFrames = 200;
  static constexpr int32_t kLabelFrames = 200;
  static constexpr int32_t kThrowFrames = 80;
  static constexpr size_t kEntryListBytes = 1092;

  StorageCourier();
  ~StorageCourier();
  StorageCourier(const StorageCourier&) = delete;
  StorageCourier& operator=(const StorageCourier&) = delete;

  void Create(int32_t item_kind, int32_t doll_kind);
  void Update();
  void Draw();
  void DrawOverlay();
  void OnLButtonDown(uint32_t message, uint32_t wparam, uint32_t lparam, int32_t x, int32_t y);
  // The inventory's storage button: the same window, while ready or without entries.
  void OpenFromInventory();
  void DrawReadyCountdown(int32_t x, int32_t y);
  void DrawLabel();
  // The refusals of the places and states where the storage must stay closed; reads only.
  bool CanOpen();
  void Release();
  // After a storage operation: plays the delivery again and asks for the list anew.
  void Restart();
  // The storage window closed: the icon waits kReadyFrames before it opens it again.
  void SuspendClick();
  // The copy of message 0x01CC; the courier plays from then on.
  void OnEntryList(const uint8_t* record);

  // The seconds the ready countdown shows for `wait` frames counted.
  static int32_t CountdownSeconds(int32_t wait) { return 5 - wait / 40; }

  std::unique_ptr<jObject_PET> Doll;
  std::unique_ptr<jSprite> DollSprite;
  std::unique_ptr<jMotionSet> DollMotions;
  jObject_ItemInterface Icon;
  int32_t StartDelay = 0;
  int32_t ThrowWait = 0;
  int32_t Phase = -1;
  int32_t ReadyWait = 0;
  uint8_t Ready = 1;
  int32_t TargetX = 0;
  int32_t TargetY = 0;
  float LabelAlpha = 0.0f;
  int32_t LabelTime = 0;
  uint8_t LabelShown = 0;
  int32_t Pulse = 0;
  uint8_t Requested = 0;
  std::array<uint8_t, kEntryListBytes> EntryList{};
  int32_t EntryCount = 0;
  ItemData* HoveredItem = nullptr;
  std::array<int32_t, 4> HoverValues{};
  int32_t HoveredIndex = -1;

 private:
  void OpenStorage();
  bool InputBlocked() const;
  bool MouseOnIcon(int32_t x, int32_t y) const;
};

// The process-wide step the pulse of every courier moves by; it starts at 10.
int32_t& CourierPulseStep();

// The refresh countdown box next to the cash storage's refresh button.
void DrawRefreshCountdown(int32_t x, int32_t y);

}  // namespace vaelmoor
