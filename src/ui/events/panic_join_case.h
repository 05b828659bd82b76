#pragma once

#include <cstdint>

#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The panic window with its effect and name-entry windows, the resurrection window, the
// fate-war join window and their message-box replies, and the unification bar, whose five
// buttons switch the item service window between its upgrade modes by raising a click on the
// control that opens each mode. Main thread.
class PanicJoinCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kPanicFirstButton,
                                      kPanicThirdButton,
                                      kPanicFourthButton,
                                      kPanicEffectPurchaseButton,
                                      70582,
                                      70583,
                                      kPanicMessageOkButton,
                                      70597,
                                      kPanicEffectCloseButton,
                                      70607,
                                      kFactionWarJoinChannelButton,
                                      kFactionWarJoinButton,
                                      kUnificationBarEnchantButton,
                                      kUnificationBarMaterialEquipButton,
                                      kUnificationBarMaterialEnchantButton,
                                      kUnificationBarEquipUpgradeButton,
                                      kUnificationBarAccessoryUpgradeButton,
                                      kYangyakResurrectionButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
