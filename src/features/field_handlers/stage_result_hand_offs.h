#pragma once

#include "field/stage_hand_off_port.h"

namespace vaelmoor {

// The stage hand-offs with the result handlers: 355 answers the name form
// (MyStage::OnFormResult36018) and 368 reaches MyStage::OnIgnoredCount, which shows nothing.
// The fishing state (225) and the mining find (306) go to FishingMiningMessages, the NPC
// dialog's notice (364) to CharacterStateNotices, the item-work replies (308, 310, 313, 318,
// 410) to their handlers.
class StageResultHandOffs final : public StageHandOffPort {
 public:
  void OnFishingState(const uint8_t* record) override;
  void OnFishingCatch(const uint8_t* record) override;
  void OnResultNotice308(const uint8_t* record) override;
  void OnItemProcessResult310(const uint8_t* record) override;
  void OnItemNotice313(const uint8_t* record) override;
  void OnItemProcessResult318(const uint8_t* record) override;
  void OnResultBox355(const uint8_t* record) override;
  void OnNpcResultText(const uint8_t* record) override;
  // Constant: the point value's text (1130004) is formatted and shown nowhere.
  void OnCashPointValue(const uint8_t*) override {}
  void OnItemProcessResult410(const uint8_t* record) override;
};

}  // namespace vaelmoor
