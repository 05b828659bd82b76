#pragma once

#include <cstdint>

#include "gui/captions_window_ids.h"
#include "gui/event_league_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/ranking_event_ids.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/event_integration_dialog.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/musa_window_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The close buttons that share one case (id 1 of many dialogs and the dialog-specific close
// ids): the cleanup the button's dialog needs, then the dialog loses the focus, the button its
// mouse-over flag, and the dialog is hidden (so the common exit refreshes nothing). Cleanups
// of dialogs that no block builds yet join them with their dialogs. Main thread.
class DialogCloseCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {1,
                                      kSoulSecondHelpButton,
                                      kOrbrinEventButton,
                                      kOrbrinEventCloseButton,
                                      kOrbrinEventButton800,
                                      kOrbrinEventCloseButton800,
                                      kAuctionCloseButton,
                                      kRecycleOffButton,
                                      71087,
                                      71090,
                                      71131,
                                      71143,
                                      kGuildBenefitsCloseButton,
                                      kGuildDonateCancelButton,
                                      kGuildBuyLogCloseButton,
                                      kRankingEventCloseButton,
                                      kYutNoriExitButton,
                                      71656,
                                      71657,
                                      kDonateStoneCloseButton,
                                      71678,
                                      71681,
                                      kEquipRefineCloseButton,
                                      71712,
                                      71723,
                                      71724,
                                      71731,
                                      71735,
                                      71918,
                                      71924,
                                      71973,
                                      72008,
                                      72009,
                                      kEventIntegrationCloseButton,
                                      kCaptionsCloseButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

// The inventory back at its narrow width with its side strip folded and its bag list brought up
// to date; Esc and the close button share it.
void FoldInventoryPanels(CGUIDialog& inventory);

}  // namespace vaelmoor
