#pragma once

#include <cstdint>

#include "gui/card_album_port.h"

namespace vaelmoor {

// The toolkit's, the own state's, the stage's and the HUD's questions to the one album.
class SeanceAlbumAdapter final : public CardAlbumPort {
 public:
  bool CardAlbumShown() override;
  // The album's mouse entry; every press is taken, the album decides on the click.
  bool CardAlbumMouse(uint32_t controlId, uint32_t message, uint64_t wParam,
                      int64_t lParam) override;
  void EquippedCardValues(int32_t* first, int32_t* second) override;
  // A quick-list pick holds the card back for a second.
  bool IsEnabled() override;
  bool IsCardApplied() override;
  void MarkCardApplied() override;
  int32_t GetEquippedCard(int32_t slot) override;
  void PlaceButtons() override;
  void UsePrevQuickCard() override;
  void UseNextQuickCard() override;
  void DrawHudStrip(CGUIStatic& control) override;
  bool DrawHotkeyLabel() override;
  void DrawCooldown(bool active, int32_t total, int32_t left) override;
  // A pocket's new list refreshes the exchange window after an exchange request.
  void OnInventoryChanged() override;
};

}  // namespace vaelmoor
