/*
 * Connects the ids of dialog answers and buttons to the objects that handle them, by filling the
 * shared GUI event table. It also sets the port for the parcel dialog. Events for these ids can
 * reach their handlers only after this has run.
 */
#include "ui/events/dialog_answers_wiring.h"

#include "ui/events/beginner_warp_case.h"
#include "ui/events/confirmation_replies_case.h"
#include "ui/events/encyclopedia_button_case.h"
#include "ui/events/event_window_buttons_case.h"
#include "ui/events/follow_request_case.h"
#include "ui/events/gui_event_table.h"
#include "ui/events/hell_dungeon_case.h"
#include "ui/events/message_box_item_replies_case.h"
#include "ui/events/npc_count_exchange_case.h"
#include "ui/events/npc_travel_reply_case.h"
#include "ui/events/parcel_confirm_case.h"
#include "ui/events/parcel_dialog_adapter.h"
#include "ui/events/parcel_send_case.h"
#include "ui/events/select_box_case.h"
#include "ui/events/small_window_answers_case.h"
#include "ui/events/user_info_case.h"

namespace vaelmoor {

// The handlers are function-local statics, so they outlive this call and are still there when
// later events arrive. Each is constructed once, and a second call would register the same objects
// again.
void InstallDialogAnswerCases() {
  static ParcelDialogAdapter parcel_dialog;
  // The port receives the adapter's address, which is why the adapter has to be static too.
  SetParcelDialogPort(&parcel_dialog);
  IdRegistry<GuiEventHandler>& cases = GetGuiEventTable().cases;
  static BeginnerWarpCase beginner_warp;
  cases.Register(BeginnerWarpCase::kId, beginner_warp);
  static NpcTravelReplyCase npc_travel_reply;
  cases.Register(NpcTravelReplyCase::kId, npc_travel_reply);
  static NpcCountExchangeCase count_exchange;
  // One object serves every id in its list, so any state it held would be shared between them.
  for (uint32_t id : NpcCountExchangeCase::kIds) cases.Register(id, count_exchange);
  static ParcelSendCase parcel_send;
  cases.Register(ParcelSendCase::kId, parcel_send);
  static ParcelConfirmCase parcel_confirm;
  for (uint32_t id : ParcelConfirmCase::kIds) cases.Register(id, parcel_confirm);
  static SmallWindowAnswersCase small_answers;
  for (uint32_t id : SmallWindowAnswersCase::kIds) cases.Register(id, small_answers);
  static EncyclopediaButtonCase encyclopedia;
  cases.Register(EncyclopediaButtonCase::kId, encyclopedia);
  static MessageBoxItemRepliesCase item_replies;
  for (uint32_t id : MessageBoxItemRepliesCase::kIds) cases.Register(id, item_replies);
  static ConfirmationRepliesCase confirmation_replies;
  // The handler tells its six ids apart by event.id, and 38056 is the one that falls through to
  // its last branch. An id added to kIds without its own test would be treated as 38056.
  for (uint32_t id : ConfirmationRepliesCase::kIds) cases.Register(id, confirmation_replies);
  static FollowRequestCase follow_request;
  cases.Register(FollowRequestCase::kId, follow_request);
  static EventWindowButtonsCase event_window_buttons;
  for (uint32_t id : EventWindowButtonsCase::kIds) cases.Register(id, event_window_buttons);
  static HellDungeonCase hell_dungeon;
  for (uint32_t id : HellDungeonCase::kIds) cases.Register(id, hell_dungeon);
  static SelectBoxCase select_box;
  for (uint32_t id : SelectBoxCase::kIds) cases.Register(id, select_box);
  static UserInfoCase user_info;
  for (uint32_t id : UserInfoCase::kIds) cases.Register(id, user_info);
}

}  // namespace vaelmoor
