#pragma once

#include <cstdint>

#include "field/parcel_dialog_port.h"

namespace vaelmoor {

// The parcel dialog's side of the name check: the pending flags its senders set, the count
// chosen for the sent item and the received page's refresh. Main thread.
class ParcelDialogAdapter final : public ParcelDialogPort {
 public:
  bool ParcelNameCheckPending() override;
  bool FriendNameCheckPending() override;
  void ClearParcelNameCheckPending() override;
  uint16_t ParcelItemCount() override;
  void ClearParcelItemCount() override;
  // Page 1 is laid out again while the dialog shows it; other pages keep what the player typed.
  void RefreshItemDialogControls(int32_t page) override;
};

}  // namespace vaelmoor
