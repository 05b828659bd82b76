#include "features/feature_windows/event_windows_adapter.h"

#include "features/infinity_dungeon/infinity_dungeon_1p_ui.h"

namespace vaelmoor {

void EventWindowsAdapter::OnEventWindowMessage(uint32_t id, const uint8_t* record, size_t size) {
  switch (id) {
    case 845:
      InfDunDisplay().OnRankList(record, size);
      return;
    default:
      rest_.OnEventWindowMessage(id, record, size);
      return;
  }
}

}  // namespace vaelmoor
