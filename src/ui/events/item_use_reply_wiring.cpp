#include "ui/events/item_use_reply_wiring.h"

#include "ui/events/gui_event_table.h"
#include "ui/events/item_use_reply_case.h"
#include "ui/events/service_reply_case.h"

namespace vaelmoor {

void InstallItemUseReplyCases() {
  static ItemUseReplyCase replies;
  for (uint32_t id : ItemUseReplyCase::kIds) GetGuiEventTable().cases.Register(id, replies);
  static ServiceReplyCase service_replies;
  for (uint32_t id : ServiceReplyCase::kIds) GetGuiEventTable().cases.Register(id, service_replies);
}

}  // namespace vaelmoor
