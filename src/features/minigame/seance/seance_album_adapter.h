#pragma once

#include <cstdint>

#include "gui/card_album_port.h"
#include "stage/seance_album_port.h"
#include "state/inventory_change_port.h"
#include "ui/card_album_strip_port.h"

namespace vaelmoor {

// The stage's card auto-use reads the album's slot-1 card and its busy byte.
class SeanceAlbumAdapter final : public SeanceAlbumPort {
 public:
  // A quick-list pick holds the card back for a second.
  bool IsEnabled() override;
  bool IsCardApplied() override;
  void MarkCardApplied() override;
  int32_t GetEquippedCard(int32_t slot) override;
  void PlaceButtons() override;
};

// The GUI toolkit's questions to the album window.
class CardAlbumAdapter final : public CardAlbumPort {
 public:
  bool CardAlbumShown() override;
  // The album's mouse entry; every press is taken, the album decides on the click.
  bool CardAlbumMouse(uint32_t controlId, uint32_t message, uint64_t wParam,
                      int64_t lParam) override;
  void EquippedCardValues(int32_t* first, int32_t* second) override;
};

// The HUD's quick-list static draws the album's quick cards.
class CardAlbumStripAdapter final : public CardAlbumStripPort {
 public:
  void DrawHudStrip(CGUIStatic& control) override;
  int32_t EquippedCard() override;
  bool DrawHotkeyLabel() override;
};

// A pocket's new list refreshes the exchange window after an exchange request.
class SeanceExchangeAdapter final : public InventoryChangePort {
 public:
  void OnInventoryChanged() override;
};

}  // namespace vaelmoor
