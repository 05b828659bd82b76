#pragma once

#include <cstdint>

namespace vaelmoor {

// The parcel dialog's and the add-friend dialog's side of the name check (message 632): the two
// pending flags their senders of message 631 set, the parcel's pending item count and the
// dialog's refill. Main thread.
// Implemented by: ui/
class ParcelDialogPort {
 public:
  virtual ~ParcelDialogPort() = default;
  // ParcelNameCheckPending and FriendNameCheckPending.
  virtual bool ParcelNameCheckPending() = 0;
  virtual bool FriendNameCheckPending() = 0;
  virtual void ClearParcelNameCheckPending() = 0;
  // The item count the parcel dialog keeps for its slot, and its reset after a send.
  virtual uint16_t ParcelItemCount() = 0;
  virtual void ClearParcelItemCount() = 0;
  // RefreshItemDialogControls: the parcel dialog's other controls after its list arrived.
  virtual void RefreshItemDialogControls(int32_t page) = 0;
};

// Installed until the owner installs its own: no name check pending (a reply goes to the friend
// memo), no count, nothing refreshed.
class NullParcelDialogPort final : public ParcelDialogPort {
 public:
  bool ParcelNameCheckPending() override { return false; }
  bool FriendNameCheckPending() override { return false; }
  void ClearParcelNameCheckPending() override {}
  uint16_t ParcelItemCount() override { return 0; }
  void ClearParcelItemCount() override {}
  void RefreshItemDialogControls(int32_t) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetParcelDialogPort(ParcelDialogPort* port);
ParcelDialogPort& GetParcelDialogPort();

}  // namespace vaelmoor
