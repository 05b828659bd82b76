#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIStatic;

// The Seance card album's strip on the character HUD (static 18014): the album draws its cards
// above the control and moves the strip's arrow buttons 18015 and 18016. Main thread.
// Implemented by: features/
class CardAlbumStripPort {
 public:
  virtual ~CardAlbumStripPort() = default;
  virtual void DrawHudStrip(CGUIStatic& control) = 0;
  // The card cell 18013: the card equipped in slot 1 (-1 when none), then the album's key
  // label over the cell (false: no key or no label sprite, the cell shows closed).
  virtual int32_t EquippedCard() = 0;
  virtual bool DrawHotkeyLabel() = 0;
};

// No album yet: no strip is drawn and the arrows stay where they are.
class NullCardAlbumStripPort final : public CardAlbumStripPort {
 public:
  void DrawHudStrip(CGUIStatic&) override {}
  int32_t EquippedCard() override { return -1; }
  bool DrawHotkeyLabel() override { return false; }
};

// Not owned; null restores the null port. Main thread.
void SetCardAlbumStripPort(CardAlbumStripPort* port);
CardAlbumStripPort& GetCardAlbumStripPort();

}  // namespace vaelmoor
