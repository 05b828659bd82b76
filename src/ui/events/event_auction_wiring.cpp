/*
 * Builds one handler object for each case class and registers it in the GUI event table under
 * every id the class lists, then sets the item listing port and goes on to the event windows'
 * cases. The handlers are function statics, so they outlive this call and stay valid for later
 * events.
 */
#include "ui/events/event_auction_wiring.h"

#include "ui/events/auction_combo_case.h"
#include "ui/events/auction_recycle_case.h"
#include "ui/events/auction_sell_refill.h"
#include "ui/events/band_reply_case.h"
#include "ui/events/event_crafting_case.h"
#include "ui/events/event_windows_wiring.h"
#include "ui/events/gui_event_table.h"
#include "ui/events/panic_join_case.h"

namespace vaelmoor {

void InstallEventAuctionCases() {
  static EventCraftingCase event_crafting;
  for (uint32_t id : EventCraftingCase::kIds) GetGuiEventTable().cases.Register(id, event_crafting);
  static AuctionRecycleCase auction_recycle;
  for (uint32_t id : AuctionRecycleCase::kIds)
    GetGuiEventTable().cases.Register(id, auction_recycle);
  // These ids go into the table of combo changes, not into the one the other cases use.
  static AuctionComboCase auction_combos;
  for (uint32_t id : AuctionComboCase::kIds)
    GetGuiEventTable().comboChanges.Register(id, auction_combos);
  static BandReplyCase band_replies;
  for (uint32_t id : BandReplyCase::kIds) GetGuiEventTable().cases.Register(id, band_replies);
  static PanicJoinCase panic_join;
  for (uint32_t id : PanicJoinCase::kIds) GetGuiEventTable().cases.Register(id, panic_join);
  // New listing dates refill the sell window's option combos.
  static AuctionSellRefill sell_refill;
  SetItemListingPort(&sell_refill);
  InstallEventWindowCases();
}

}  // namespace vaelmoor
