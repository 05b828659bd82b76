#pragma once

#include <cstdint>

namespace vaelmoor {

// The stage hand-offs with the result handlers: 355 answers the name form
// (MyStage::OnFormResult36018) and 368 reaches MyStage::OnIgnoredCount, which shows nothing.
// The fishing state (225) and the mining find (306) go to FishingMiningMessages, the NPC
// dialog's notice (364) to CharacterStateNotices, the item-work replies (308, 310, 313, 318,
// 410) to their handlers. Each takes the dispatcher's local copy of its message, registered by
// id at install.
class StageResultHandOffs final {
 public:
  static void OnFishingState(const uint8_t* record);
  static void OnFishingCatch(const uint8_t* record);
  static void OnResultNotice308(const uint8_t* record);
  static void OnItemProcessResult310(const uint8_t* record);
  static void OnItemNotice313(const uint8_t* record);
  static void OnItemProcessResult318(const uint8_t* record);
  static void OnResultBox355(const uint8_t* record);
  static void OnNpcResultText(const uint8_t* record);
  // Constant: the point value's text (1130004) is formatted and shown nowhere.
  static void OnCashPointValue(const uint8_t*) {}
  static void OnItemProcessResult410(const uint8_t* record);
};

}  // namespace vaelmoor
