#pragma once

#include <cstdint>

namespace vaelmoor {

// The card album's mouse handler for its radio buttons. Main thread.
class CardAlbumPort {
 public:
  virtual ~CardAlbumPort() = default;
  // False refuses the press.
  // Whether the album is shown.
  virtual bool CardAlbumShown() = 0;
  virtual bool CardAlbumMouse(uint32_t controlId, uint32_t message, uint64_t wParam,
                              int64_t lParam) = 0;
};

// Installed until the owner installs its own: every press accepted.
class NullCardAlbumPort final : public CardAlbumPort {
 public:
  bool CardAlbumShown() override { return false; }
  bool CardAlbumMouse(uint32_t, uint32_t, uint64_t, int64_t) override { return true; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetCardAlbumPort(CardAlbumPort* port);
CardAlbumPort& GetCardAlbumPort();

}  // namespace vaelmoor
