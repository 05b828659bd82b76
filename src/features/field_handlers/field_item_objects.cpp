/*
 * Sorts map-object messages by id: the ground-item ones are copied into typed messages and handed
 * to the item handlers with the running stage, and without a stage even those fall through to the
 * stage's own handling.
 */
#include "features/field_handlers/field_item_objects.h"

#include <memory>

#include "features/field_handlers/field_record_copy.h"
#include "features/field_handlers/item_drop_handlers.h"
#include "features/field_handlers/item_pickup_handler.h"
#include "stage/my_stage.h"

namespace vaelmoor {

void FieldItemObjects::OnMapObjectMessage(uint32_t id, const uint8_t* record, size_t size) {
  if (g_pMyStage == nullptr || (id != 74 && id != 75 && id != 77 && id != 78 && id != 79)) {
    stage_.OnMapObjectMessage(id, record, size);
    return;
  }
  MyStage& stage = *g_pMyStage;
  switch (id) {
    case 74:
      OnItemLoot(stage, CopyFieldRecord<FieldMsg74>(record, size));
      break;
    case 75:
      OnItemVanish(stage, CopyFieldRecord<FieldMsg75>(record, size));
      break;
    case 77:
      OnItemPickup(stage, CopyFieldRecord<FieldMsg77>(record, size));
      break;
    case 78:
      OnItemDrop(stage, CopyFieldRecord<FieldMsg78>(record, size));
      break;
    // Only 79 can arrive here, because the test at the top turned the other ids away. An id added
    // to that test without its own case would be read as a drop list.
    default: {
      // 5016 bytes: kept off the stack.
      auto list = std::make_unique<FieldMsg79>();
      list->Init();
      list->CopyReceived(record, size);
      OnItemDropList(stage, *list);
      break;
    }
  }
}

}  // namespace vaelmoor
