/*
 * Puts the work values of the dialog event cases back to their defaults in one call. Most states
 * are reached through an accessor and overwritten with a freshly initialised value, so the
 * defaults stay with each state type and are not repeated here. Three go through a reset function
 * of their own.
 */
#include "ui/events/events_state_reset.h"

#include "stage/look_change_state.h"
#include "ui/dialogs/auction_state.h"
#include "ui/dialogs/guild_dialog_state.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/dialogs/number_entry_state.h"
#include "ui/dialogs/quest_window_state.h"
#include "ui/events/dungeon_entry_case.h"
#include "ui/events/event_exchange_confirm.h"
#include "ui/events/event_panel_buttons.h"
#include "ui/events/exchange_shop_state.h"
#include "ui/events/item_slot_requests.h"
#include "ui/events/item_use_reply_case.h"
#include "ui/events/look_change_case.h"
#include "ui/events/menu_button_case.h"
#include "ui/events/message_box_reply_case.h"
#include "ui/events/mixture_handlers.h"
#include "ui/events/name_edit_buttons.h"
#include "ui/events/name_ticket_case.h"
#include "ui/events/npc_service_state.h"
#include "ui/events/npc_warp_state.h"
#include "ui/events/option_values.h"
#include "ui/events/panic_state.h"
#include "ui/events/pet_action_case.h"
#include "ui/events/quest_talk_state.h"
#include "ui/events/stage_leave_case.h"
#include "ui/inventory/captions_state.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/service_reply_state.h"
#include "ui/static/parcel_page_layout.h"
#include "ui/tooltips/item_tooltip.h"

namespace vaelmoor {

// Assignment overwrites each object in place: a reference to a state object stays valid across the
// reset, but a value read earlier is stale.
void ResetUiEventsState() {
  GetQuestTalkState() = {};
  GetNpcWarpState() = {};
  GetMessengerWindowState() = {};
  GetNpcServiceState() = {};
  // The pending move, the mixture state and the captions are cleared by functions, not by
  // assignment. A new state with an accessor needs its own line in this list, or its values
  // survive the reset.
  ResetPendingMoveRequest();
  GetNumberEntryState() = {};
  GetAuctionState() = {};
  Inventory() = {};
  GetItemTooltip() = CItemTooltip{};
  GetQuestWindowState() = {};
  GetOptionValues() = {};
  GetOptionSnapshot() = {};
  GetParcelPageState() = {};
  GetLeaveFlowState() = {};
  GetDungeonEntryState() = {};
  GetNameTicketState() = {};
  GetLookChangeState() = {};
  GetLookTables() = {};
  GetEventExchangeState() = {};
  GetEventPanelState() = {};
  GetNameEditState() = {};
  GetMenuButtonState() = {};
  GetMessageBoxReplyState() = {};
  GetExchangeShopState() = {};
  GetPanicState() = {};
  GetGuildDialogState() = {};
  ResetMixtureState();
  GetServiceReplyState() = {};
  GetItemSlotRequestState() = {};
  ResetCaptionsState();
}

}  // namespace vaelmoor
