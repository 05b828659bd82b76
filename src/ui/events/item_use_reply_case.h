#pragma once

#include <cstdint>

#include "gui/beauty_shop_ids.h"
#include "stage/pending_move_request_state.h"
#include "ui/dialogs/event_integration_dialog.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The item-use replies of the message box (the pending item's use, the ticket check and use,
// the use with the inventory's use option, the destination request, the dismissal) and the
// buttons of other windows that raise such questions. Main thread.
class ItemUseReplyCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {70829,
                                      70832,
                                      70833,
                                      70835,
                                      70883,
                                      70884,
                                      70886,
                                      70888,
                                      70900,
                                      70904,
                                      70906,
                                      71069,
                                      71240,
                                      kBeautyShopChangeButton,
                                      kEventTagOpenButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
