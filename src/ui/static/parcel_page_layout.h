#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// The parcel service dialog's page values and the event integration dialog's page flags, which
// the dialogs' drawing and mouse code read. Main thread.
struct ParcelPageState {
  // 0 send, 1 received list, 2 third page; the item tooltip reads it.
  int32_t CurrentPage = 0;
  uint16_t AttachedItemMarker = 0;
  // The received parcel chosen in the list; -1 while none is.
  int16_t SelectedParcelIndex = -1;
  // The received parcels the field server listed (216 bytes each, the item id first) and the
  // pet names it offered for the pet tab (13 of 120 bytes, a narrow name first), with their
  // count; the parcel messages fill them.
  std::array<std::array<uint8_t, 216>, 12> ReceivedParcels{};
  std::array<std::array<uint8_t, 120>, 13> ParcelPetNames{};
  int32_t ParcelPetNameCount = 0;
  // The item chosen for sending; 0 none.
  uint16_t ParcelSendItem = 0;
  // Who waits for the name check of message 631: the parcel dialog (1, 0), the add-friend
  // dialog (0, 1).
  uint8_t ParcelNameCheckPending = 0;
  uint8_t FriendNameCheckPending = 0;
  // Set by the event pages while their content is shown.
  std::array<uint8_t, 8> EventPageFlags{};
};

ParcelPageState& GetParcelPageState();

// Shows page 0, 1 or 2 of the parcel service dialog 15302; any other page only clears the
// attached-item marker.
void ShowParcelPage(int32_t page);
// Hides every page-specific control of the event integration dialog 73001 and clears the page
// flags.
void HideEventDialogPages();

}  // namespace vaelmoor
