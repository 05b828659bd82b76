#include "ui/server_text_adapter.h"

#include "ui/events/item_count_window.h"

namespace vaelmoor {

void ServerTextAdapter::ResetCommunityPanel() {
  ResetItemCountWindow();
}

}  // namespace vaelmoor
