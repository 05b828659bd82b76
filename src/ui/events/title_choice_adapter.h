#pragma once

#include "gui/title_choice_port.h"

namespace vaelmoor {

// The title window's chosen row: the entry of the title rows (message 928) at the row, looked up
// in the title table by its key; a title that is shown fills the window's bonus line, its two
// texts and its progress, and shows the equip or the clear button.
class TitleChoiceAdapter final : public TitleChoicePort {
 public:
  void ShowChosenTitle(int32_t row) override;
};

}  // namespace vaelmoor
