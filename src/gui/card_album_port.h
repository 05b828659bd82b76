#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIStatic;

// The seance card album (SeanceCardAlbum) as the toolkit, the own state, the stage and the
// HUD's cells ask it. Main thread.
// Implemented by: features/
class CardAlbumPort {
 public:
  virtual ~CardAlbumPort() = default;
  // Whether the album is shown.
  virtual bool CardAlbumShown() = 0;
  // The album's mouse handler for its radio buttons; false refuses the press.
  virtual bool CardAlbumMouse(uint32_t controlId, uint32_t message, uint64_t wParam,
                              int64_t lParam) = 0;
  // The album's two values of the equipped cards (the skill list's card rows show them + 1).
  virtual void EquippedCardValues(int32_t* first, int32_t* second) = 0;

  // The stage's card auto-use, inside the stage update: whether the album may be used at all,
  // and whether the equipped card's skill has been used since the card was put in.
  virtual bool IsEnabled() = 0;
  virtual bool IsCardApplied() = 0;
  virtual void MarkCardApplied() = 0;
  // SeanceCardAlbum::GetEquippedCard: the card id of an equip slot, -1 when empty.
  virtual int32_t GetEquippedCard(int32_t slot) = 0;
  // SeanceCardAlbum::PlaceButtons: lays the album's buttons out again.
  virtual void PlaceButtons() = 0;
  // The album keys' steps through the quick list (SeanceCardAlbum::UsePrevQuickCard and
  // SeanceCardAlbum::UseNextQuickCard).
  virtual void UsePrevQuickCard() = 0;
  virtual void UseNextQuickCard() = 0;

  // The strip on the character HUD (static 18014): the album draws its cards above the control
  // and moves the strip's arrow buttons 18015 and 18016.
  virtual void DrawHudStrip(CGUIStatic& control) = 0;
  // The album's key label over the card cell 18013 (false: no key or no label sprite, the cell
  // shows closed).
  virtual bool DrawHotkeyLabel() = 0;
  // SeanceCardAlbum::DrawCooldown: the card skill's cool-down clock over the card cell.
  virtual void DrawCooldown(bool active, int32_t total, int32_t left) = 0;

  // A pocket's list arrived: the album refreshes its exchange window after an exchange request.
  virtual void OnInventoryChanged() = 0;
};

// Installed until the owner installs its own: every press accepted, card values 0, never
// enabled so the auto-use does nothing, no card equipped and no strip or clock drawn.
class NullCardAlbumPort final : public CardAlbumPort {
 public:
  bool CardAlbumShown() override { return false; }
  bool CardAlbumMouse(uint32_t, uint32_t, uint64_t, int64_t) override { return true; }
  void EquippedCardValues(int32_t* first, int32_t* second) override { *first = *second = 0; }
  bool IsEnabled() override { return false; }
  bool IsCardApplied() override { return false; }
  void MarkCardApplied() override {}
  int32_t GetEquippedCard(int32_t) override { return -1; }
  void PlaceButtons() override {}
  void UsePrevQuickCard() override {}
  void UseNextQuickCard() override {}
  void DrawHudStrip(CGUIStatic&) override {}
  bool DrawHotkeyLabel() override { return false; }
  void DrawCooldown(bool, int32_t, int32_t) override {}
  void OnInventoryChanged() override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetCardAlbumPort(CardAlbumPort* port);
CardAlbumPort& GetCardAlbumPort();

}  // namespace vaelmoor
