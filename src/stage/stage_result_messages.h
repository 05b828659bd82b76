#pragma once

#include <cstdint>
#include <string>

#include "field/result_messages_port.h"

namespace vaelmoor {

// The stage's and the own state's side of the result messages: the item text of an item
// result and the learnable-skill list after a skill was learnt. Main thread.
class StageResultMessages final : public ResultMessagesPort {
 public:
  // Waits for: the property inventory window, which reads the pending values.
  void MarkPropertyInventoryPending() override {}
  // Waits for: a reader of 638's flag byte.
  void SetFlag638() override {}
  // The item's name from the own state; empty without a loaded state.
  std::u16string BuildItemInfoText(int32_t item, int32_t count) override;
  // Waits for: a reader of the stage's notice text buffer.
  void SetStageNoticeText(const std::u16string&) override {}
  // FillLearnableSkillList on the stage; 0 without a stage.
  int32_t RefreshLearnableSkills() override;
  // Waits for: the list that a successful 763 refreshes.
  void RefreshSelectedList763() override {}
};

}  // namespace vaelmoor
