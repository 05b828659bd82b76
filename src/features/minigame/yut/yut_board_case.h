#pragma once

#include <cstdint>

#include "gui/event_league_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The yut board kYutNoriBoardDialogId with its rule window kYutNoriRuleDialogId, and the
// coin-charge page's five amount boxes with its confirm. Main thread.
class YutBoardCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kYutNoriStartButton,
                                      kYutNoriThrowButton,
                                      kYutNoriOkButton,
                                      kYutNoriRuleButton,
                                      kYutNoriRuleOkButton,
                                      71655,
                                      71658,
                                      71659,
                                      71660,
                                      71661,
                                      71662};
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
