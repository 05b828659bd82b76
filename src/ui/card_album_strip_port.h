#pragma once

namespace vaelmoor {

class CGUIStatic;

// The Seance card album's strip on the character HUD (static 18014): the album draws its cards
// above the control and moves the strip's arrow buttons 18015 and 18016. Main thread.
// Implemented by: features/
class CardAlbumStripPort {
 public:
  virtual ~CardAlbumStripPort() = default;
  virtual void DrawHudStrip(CGUIStatic& control) = 0;
};

// No album yet: no strip is drawn and the arrows stay where they are.
class NullCardAlbumStripPort final : public CardAlbumStripPort {
 public:
  void DrawHudStrip(CGUIStatic&) override {}
};

// Not owned; null restores the null port. Main thread.
void SetCardAlbumStripPort(CardAlbumStripPort* port);
CardAlbumStripPort& GetCardAlbumStripPort();

}  // namespace vaelmoor
