#include "features/field_handlers/item_pages.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/static/static_content_state.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr size_t kRecordsAt = 16;
constexpr size_t kPageWordAt = 7376;

}  // namespace

void OnStoragePage(MyStage&, const FieldMsg170& m) {
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr || g_pMyInfoState == nullptr)
    return;
  const auto page = static_cast<int32_t>(m.U32(12));
  OwnPockets& pockets = g_pMyInfoState->Pockets();
  if (page < 0 || page >= static_cast<int32_t>(pockets.itemPages.size())) return;
  auto& records = pockets.itemPages[static_cast<size_t>(page)];
  std::memcpy(records.data(), m.data() + kRecordsAt, sizeof(ItemData) * records.size());
  // Pages 0 to 3 are the storage's four tabs, which its grid and tooltips read.
  if (page < kWarehouseTabs)
    std::copy(records.begin(), records.end(),
              pockets.warehouse.begin() + static_cast<std::ptrdiff_t>(page * kWarehouseTabSlots));
  if (CGUIDialog* dialog = FindDialog(kStorageDialogId)) dialog->Refresh();
  pockets.itemPageWords[static_cast<size_t>(page)] = m.U32(kPageWordAt);
  // The page's word is its expiry, which the storage draws under the page.
  GetStaticContentState().StoragePageExpiry[static_cast<size_t>(page)] =
      static_cast<int32_t>(m.U32(kPageWordAt));
}

}  // namespace vaelmoor
