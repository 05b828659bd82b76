#pragma once

#include <cstdint>
#include <string>

#include "field/result_messages_port.h"
#include "stage/stage_state.h"

namespace vaelmoor {

// The stage's and the own state's side of the result messages: the item text of an item
// result and the learnable-skill list after a skill was learnt. Main thread.
class StageResultMessages final : public ResultMessagesPort {
 public:
  // Waits for: names for the byte and the int set beside the property-inventory flag byte. The
  // flag's clearers (the 487 and 489 results) clear it only while their animation runs, so the
  // flag set alone, without the animation those two values start, would hold the window busy.
  void MarkPropertyInventoryPending() override {}
  // 638's success: the own character's next appearance starts its countdown.
  void SetFlag638() override { GetStageState().AppearTimerPendingB = 1; }
  // The item's name from the own state; empty without a loaded state.
  std::u16string BuildItemInfoText(int32_t item, int32_t count) override;
  // FillLearnableSkillList on the stage; 0 without a stage.
  int32_t RefreshLearnableSkills() override;
  // Waits for: steps of MyStage::RefreshSelectedList763 (named only as "refresh after a
  // successful message 763"; the list is not named).
  void RefreshSelectedList763() override {}
};

}  // namespace vaelmoor
