#include "ui/server_text_adapter.h"

#include "ui/events/item_count_window.h"
#include "world/monster_label_port.h"

namespace vaelmoor {

std::u16string ServerTextAdapter::MonsterDictionaryName(int32_t id) {
  return GetMonsterLabelPort().EntryName(id);
}

void ServerTextAdapter::ResetCommunityPanel() {
  ResetItemCountWindow();
}

}  // namespace vaelmoor
