#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The yut board 71642 with its rule window 71652, and the coin-charge page's five amount boxes
// with its confirm. Main thread.
class YutBoardCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {71643, 71645, 71650, 71651, 71653, 71655,
                                      71658, 71659, 71660, 71661, 71662};
  bool OnGuiEvent(GuiEvent& event) override;
};

void OnYutRulesButton();
void OnYutRulesClose();
void OnYutReadyButton();
void OnYutStartConfirm();
void OnYutNewGame();
// The pressed amount box is the one choice; below level 110 the two largest are refused.
void OnChargeAmountCheck(CGUIControl* control);
// The checked amount, refused below level 110 for the two largest; nothing is sent.
void OnChargeConfirm(CGUIControl* control);

}  // namespace vaelmoor
