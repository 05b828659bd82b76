#pragma once

#include <cstdint>
#include <vector>

#include "field/parcel_dialog_port.h"

namespace vaelmoor::test {

// The pending flags and the item count as the test sets them; records the refreshes. Installs
// itself while it lives.
class ParcelDialogPortFake final : public ParcelDialogPort {
 public:
  ParcelDialogPortFake() { SetParcelDialogPort(this); }
  ~ParcelDialogPortFake() override { SetParcelDialogPort(nullptr); }
  ParcelDialogPortFake(const ParcelDialogPortFake&) = delete;
  ParcelDialogPortFake& operator=(const ParcelDialogPortFake&) = delete;

  bool ParcelNameCheckPending() override { return parcel_pending; }
  bool FriendNameCheckPending() override { return friend_pending; }
  void ClearParcelNameCheckPending() override { parcel_pending = false; }
  uint16_t ParcelItemCount() override { return item_count; }
  void ClearParcelItemCount() override { item_count = 0; }
  void RefreshItemDialogControls(int32_t page) override { refreshes.push_back(page); }

  bool parcel_pending = false;
  bool friend_pending = false;
  uint16_t item_count = 0;
  std::vector<int32_t> refreshes;
};

}  // namespace vaelmoor::test
