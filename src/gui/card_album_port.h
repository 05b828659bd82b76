#pragma once

#include <cstdint>

namespace vaelmoor {

// The card album's mouse handler for its radio buttons. Main thread.
// Implemented by: features/
class CardAlbumPort {
 public:
  virtual ~CardAlbumPort() = default;
  // False refuses the press.
  // Whether the album is shown.
  virtual bool CardAlbumShown() = 0;
  virtual bool CardAlbumMouse(uint32_t controlId, uint32_t message, uint64_t wParam,
                              int64_t lParam) = 0;
  // The album's two values of the equipped cards (the skill list's card rows show them + 1).
  virtual void EquippedCardValues(int32_t* first, int32_t* second) = 0;
};

// Installed until the owner installs its own: every press accepted, card values 0.
class NullCardAlbumPort final : public CardAlbumPort {
 public:
  bool CardAlbumShown() override { return false; }
  bool CardAlbumMouse(uint32_t, uint32_t, uint64_t, int64_t) override { return true; }
  void EquippedCardValues(int32_t* first, int32_t* second) override { *first = *second = 0; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetCardAlbumPort(CardAlbumPort* port);
CardAlbumPort& GetCardAlbumPort();

}  // namespace vaelmoor
