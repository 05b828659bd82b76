/*
 * Sorts message-box replies into three id lists, which OnGuiEvent tests in order: the closing ids,
 * the dismissing ids, then a switch for the rest. The first two groups only take the box away,
 * while the switch also sends messages, sets the quit flag or clears what an open question was
 * waiting on. The replies share state kept elsewhere, such as the current question kind, the held
 * item and two prepared 16-byte messages, so whoever opens a question must fill that state before
 * the answer comes.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "gui/alliance_battle_ids.h"
#include "gui/system_message_ids.h"
#include "ui/dialogs/message_box_answer.h"
#include "ui/dialogs/mini_game_dialogs.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/message_box_reply_state.h"

#include "gui/parcel_search_ids.h"
#include "gui/pocket_table_ids.h"
#include "gui/system_dialog_ids.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The message box's plain closing and dismissing replies, its OK, second and quit buttons, the
// web-page quits and the inline request replies. Main thread.
class MessageBoxReplyCase final : public GuiEventHandler {
 public:
  // These replies hide the owning dialog, reset the hover and return true; nothing is sent. The
  // list is searched before the switch, so an id placed here never reaches a case of its own:
  // adding 37034, for example, would close the box but no longer drop the held item.
  static constexpr uint32_t kCloseIds[] = {kMiniGameChoiceCancelButton,
                                           kMiniGameRoomCancelButton,
                                           kMiniGameChoiceCloseButton,
                                           29214,
                                           29217,
                                           kChoiceCancelButton,
                                           kChoiceCloseButton,
                                           37013,
                                           37017,
                                           37029,
                                           37031,
                                           37033,
                                           37046,
                                           37056,
                                           37060,
                                           37062,
                                           37562,
                                           37578,
                                           37702,
                                           kParcelCloseButton,
                                           kParcelCancelButton,
                                           kPocketTableClose,
                                           kAllStateDownCancelButton,
                                           29318,
                                           29514,
                                           kSystemMessageCloseButton,
                                           37025,
                                           37048,
                                           37050,
                                           37058,
                                           37547,
                                           37611,
                                           37628,
                                           37631,
                                           37634,
                                           37721,
                                           37858,
                                           70467,
                                           kFactionWarJoinCancelButton,
                                           kFactionWarResultOkButton,
                                           kChaosWarResultOkButton,
                                           70952,
                                           70980,
                                           71148,
                                           71699};
  // A dismissal does more than a close: it zeroes the box's first game value, clears the focus,
  // removes the controls that are not fixed and sets event.control to null. It returns false where
  // a close returns true, so moving an id between the two lists also changes what the caller sees.
  // With no control in the event, nothing is touched.
  static constexpr uint32_t kDismissIds[] = {kCwProcCancelButton,
                                             37652,
                                             37662,
                                             37665,
                                             37668,
                                             37671,
                                             37674,
                                             37677,
                                             37680,
                                             37683,
                                             37686,
                                             37689};
  // Each id here has its own case in the switch. One listed without a case would fall to the
  // default, which returns true and leaves the box open. 37036 also ends as a dismissal, but
  // clears the hover control first, which is why it is not in kDismissIds.
  static constexpr uint32_t kOtherIds[] = {37036,
                                           kEvent2CancelButton,
                                           kEvent2CloseButton,
                                           kSystemMessageOkButton,
                                           kServerMessageOkButton,
                                           kSexChangeCancelButton,
                                           kHairChangeCancelButton,
                                           kEyeChangeCancelButton,
                                           kNpcSearchCloseButton,
                                           kSystemMessageNoButton,
                                           kFollowingCancelButton,
                                           kSystemMessageQuitButton,
                                           37642,
                                           30003,
                                           38069,
                                           37643,
                                           37007,
                                           37610,
                                           37032,
                                           37701,
                                           37034,
                                           37035,
                                           37654,
                                           37655,
                                           37670,
                                           37024,
                                           37016,
                                           37061,
                                           37077,
                                           37605,
                                           37606,
                                           24316,
                                           kFRResultOkButton};
  // False comes back from a dismissal, and from a few replies that cannot be carried out: a stall
  // request without an own player in the matching state sends nothing and keeps its box open. The
  // order of closing and acting differs by case. 37034 closes the box and then drops the item,
  // while 37605 and 37606 run their handler first and close afterwards. 37642 and 37643 quit only
  // when there was a box to close, but 30003 quits regardless.
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
