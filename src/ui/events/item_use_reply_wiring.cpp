/*
 * Registers four case objects in the GUI event table, each under all the ids of its own kIds list,
 * so a new id only has to be added to that list.
 */
#include "ui/events/item_use_reply_wiring.h"

#include "ui/events/box_handler_replies_case.h"
#include "ui/events/gui_event_table.h"
#include "ui/events/item_use_reply_case.h"
#include "ui/events/refine_dialog_case.h"
#include "ui/events/service_reply_case.h"

namespace vaelmoor {

void InstallItemUseReplyCases() {
  // Being static, the handlers outlive this call, and a second call would register the same
  // objects.
  static ItemUseReplyCase replies;
  for (uint32_t id : ItemUseReplyCase::kIds) GetGuiEventTable().cases.Register(id, replies);
  static ServiceReplyCase service_replies;
  for (uint32_t id : ServiceReplyCase::kIds) GetGuiEventTable().cases.Register(id, service_replies);
  static BoxHandlerRepliesCase handler_replies;
  for (uint32_t id : BoxHandlerRepliesCase::kIds)
    GetGuiEventTable().cases.Register(id, handler_replies);
  static RefineDialogCase refine;
  for (uint32_t id : RefineDialogCase::kIds) GetGuiEventTable().cases.Register(id, refine);
}

}  // namespace vaelmoor
